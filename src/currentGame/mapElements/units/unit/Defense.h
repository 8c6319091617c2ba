/*
 * Holds the defending side's numbers, looked up by the attacker's unit type. The armour type it
 * gives out is of the kind that Attack::getValueAgainst takes, so the two classes together cover
 * both sides of a fight.
 */
#pragma once

#include <array>

#include "currentGame/mapElements/units/heuristics/DefenseHeuristic.h"
#include "currentGame/types/TargetType.h"
#include "currentGame/types/UnitType.h"
#include "varesk/config/CSVRow.h"

namespace currentGame {

/// A unit's armour and its values against each type of attacker.
class Defense {
public:
    Defense(const Unit& unit, const varesk::CSVRow& row);

    int getValueAgainst(UnitType attacker) const { return _values[indexOf(attacker)]; }
    TargetType get_armorType() const { return _armorType; }
    const DefenseHeuristic& get_heuristic() const { return _heuristic; }

private:
    std::array<int, valueCount<UnitType>> _values;
    TargetType _armorType;
    DefenseHeuristic _heuristic;
};

}  // namespace currentGame
