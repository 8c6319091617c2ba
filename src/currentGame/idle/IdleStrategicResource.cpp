#include "currentGame/idle/IdleStrategicResource.h"

#include <charconv>

#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

namespace currentGame {
namespace {

/// Unlike the buildings' ORDER, this one counts only when the whole cell is a number.
int orderOf(std::string_view cell) {
    double number = 0;
    const char* end = cell.data() + cell.size();
    return std::from_chars(cell.data(), end, number).ptr == end ? platform::toInt(number) : 0;
}

}  // namespace

IdleStrategicResource::IdleStrategicResource(const varesk::CSVRow& row)
    : id(row.require("ID")),
      name(row.require("NAME")),
      order(orderOf(row.require("ORDER"))),
      iconSmall("ui/img/strategicResources/small/" + platform::toLower(id) + ".png"),
      iconDisabledSmall("ui/img/strategicResources/small_disabled/" + platform::toLower(id) + ".png") {}

}  // namespace currentGame
