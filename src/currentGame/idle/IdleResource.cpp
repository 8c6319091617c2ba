/*
 * Reads a resource from its table row, where only the exact cell YES marks a unit, and resolves
 * display names.
 */
#include "currentGame/idle/IdleResource.h"

namespace currentGame {

IdleResource::IdleResource(const varesk::CSVRow& row)
    : id(row.require("ID")), name(row.require("NAME")), isUnit(row.require("IS_UNIT") == "YES") {}

std::string IdleResource::nameOf(const std::string& resourceId) {
    const IdleResource* resource = get(resourceId);
    return resource ? resource->name : resourceId;
}

}  // namespace currentGame
