#pragma once

namespace currentGame {

class Unit;

/// The rule for the power of a unit's blow: its full attack value at full health, 0.7 of it near death.
class AttackHeuristic {
public:
    explicit AttackHeuristic(const Unit& unit) : _unit(unit) {}

    double getAttackPower(const Unit& target, double closeBonus = 0, bool ignoreBonus = false) const;

private:
    const Unit& _unit;
};

}  // namespace currentGame
