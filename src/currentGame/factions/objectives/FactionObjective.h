#pragma once

#include "currentGame/factions/Faction.h"
#include "currentGame/factions/objectives/Objective.h"

namespace currentGame {

/// An objective about a faction, which has fallen once none of its members has a unit, whatever they may still deploy.
class FactionObjective : public Objective {
public:
    FactionObjective(int order, ObjectiveType type, int maxTurns, Faction& target)
        : Objective(order, type, maxTurns), _targetFaction(target) {}

    std::string toString() const override { return describe(_targetFaction.name + " faction", ObjectiveType::DESTROY); }
    bool hasIndividualTarget() const override { return false; }
    Faction& get_targetFaction() const { return _targetFaction; }

private:
    bool checkCondition() const override { return _targetFaction.get_isDestroyed(); }

    Faction& _targetFaction;
};

}  // namespace currentGame
