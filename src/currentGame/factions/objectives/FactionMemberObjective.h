#pragma once

#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/TacticalInfo.h"
#include "currentGame/factions/objectives/Objective.h"

namespace currentGame {

/// An objective about a member, which has fallen once it has neither units nor deploy points.
class FactionMemberObjective : public Objective {
public:
    FactionMemberObjective(int order, ObjectiveType type, int maxTurns, FactionMember& target)
        : Objective(order, type, maxTurns), _targetMember(target) {}

    std::string toString() const override { return describe(_targetMember.id, ObjectiveType::DESTROY); }
    bool hasIndividualTarget() const override { return false; }
    FactionMember& get_targetMember() const { return _targetMember; }

private:
    bool checkCondition() const override {
        return _targetMember.tacticalInfo->get_isDestroyed() && _targetMember.tacticalInfo->deployPoints <= 0;
    }

    FactionMember& _targetMember;
};

}  // namespace currentGame
