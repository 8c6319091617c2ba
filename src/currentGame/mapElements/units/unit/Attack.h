/*
 * Holds what a unit's row says about its attack, fixed once the constructor has run. The value
 * used in a fight depends on the target's armour type, so callers pass that in, and the two
 * heuristics are built for the same unit.
 */
#pragma once

#include <array>

#include "currentGame/astar/AttackRangeHeuristic.h"
#include "currentGame/mapElements/units/heuristics/AttackHeuristic.h"
#include "currentGame/types/AttackType.h"
#include "currentGame/types/TargetType.h"
#include "varesk/config/CSVRow.h"

namespace currentGame {

/// A unit's weapon: its values against each armour, its reach, its chances and its sound.
class Attack {
public:
    Attack(const Unit& unit, const varesk::CSVRow& row);

    // The index comes straight from the enum, so a new TargetType needs its own cell in the
    // constructor's list.
    int getValueAgainst(TargetType armor) const { return _values[indexOf(armor)]; }
    int get_minRange() const { return _minRange; }
    int get_maxRange() const { return _maxRange; }
    double get_firstAttackProbability() const { return _firstAttackProbability; }
    double get_criticalRatio() const { return _criticalRatio; }
    const AttackHeuristic& get_heuristic() const { return _heuristic; }
    const BaseHeuristic& get_rangeHeuristic() const { return _rangeHeuristic; }

    void playSound() const;

private:
    std::array<int, valueCount<TargetType>> _values;
    int _minRange;
    int _maxRange;
    double _firstAttackProbability;
    double _criticalRatio;
    AttackType _attackType;
    AttackHeuristic _heuristic;
    AttackRangeHeuristic _rangeHeuristic;
};

}  // namespace currentGame
