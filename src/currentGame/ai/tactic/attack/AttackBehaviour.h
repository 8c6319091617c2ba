#pragma once

#include "currentGame/ai/tactic/WeightedStrategies.h"
#include "currentGame/mapElements/units/Unit.h"

namespace currentGame::tactic {

/// Picks a unit's target by weighted `AttackStrategies`.
class AttackBehaviour : public WeightedStrategies<const Unit&, const Unit*> {
public:
    explicit AttackBehaviour(const Unit& unit) : _unit(unit) {}

    /// Null when holding back scores more than every target in the unit's attack range.
    Unit* chooseTarget() const {
        std::vector<Unit*> candidates = _unit.getPossibleTargets();
        candidates.push_back(nullptr);
        return chooseBest(candidates, [this](const Unit* target) { return score(_unit, target); });
    }

private:
    const Unit& _unit;
};

}  // namespace currentGame::tactic
