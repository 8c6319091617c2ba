/*
 * Checks that each row's OWNER is a known member before it registers the province, so the members
 * must be loaded first.
 */
#include "currentGame/config/ProvincesConfig.h"

#include "currentGame/factions/FactionsManager.h"
#include "currentGame/provinces/ProvincesManager.h"

namespace currentGame {

void ProvincesConfig::build(const varesk::CSVRow& row) {
    if (!FactionsManager::get_instance().getMemberByName(row.get("OWNER"))) row.fail("OWNER", "names no member");
    ProvincesManager::get_instance().addProvince(Province(row));
}

}  // namespace currentGame
