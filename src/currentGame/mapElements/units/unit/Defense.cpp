/*
 * Fills a unit's defence from its table row; the armour type is read as a tag, the value as a
 * whole number.
 */
#include "currentGame/mapElements/units/unit/Defense.h"

#include "currentGame/config/Cells.h"

namespace currentGame {

Defense::Defense(const Unit& unit, const varesk::CSVRow& row)
    : _values{cells::wholeNumber(row.get("DEF_GROUND"))},
      _armorType(cells::tag<TargetType>(row, "ARMOR_TYPE")),
      _heuristic(unit) {}

}  // namespace currentGame
