#include "currentGame/mapElements/units/heuristics/AttackHeuristic.h"

#include "currentGame/mapElements/units/Unit.h"

namespace currentGame {

// With attack 10, health 5 and a bonus of 0.2, the power is 10 * (0.2 + 0.15 + 0.7) = 10.5.
double AttackHeuristic::getAttackPower(const Unit& target, double closeBonus, bool ignoreBonus) const {
    const double bonus = ignoreBonus ? 0 : closeBonus;
    return _unit.getAttackForArmorType(target.get_armorType()) *
           (bonus + 0.3 * _unit.get_health() / Unit::MAX_HEALTH + 0.7);
}

}  // namespace currentGame
