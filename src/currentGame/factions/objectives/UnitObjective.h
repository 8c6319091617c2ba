#pragma once

#include <memory>
#include <string>

#include "currentGame/factions/objectives/Objective.h"
#include "currentGame/mapElements/units/Unit.h"

namespace currentGame {

/// An objective about the life of one unit. It holds the unit weakly, since two units may have objectives on each
/// other. A dead unit stays among its owner's losses, so one that is gone altogether was withdrawn alive.
class UnitObjective : public Objective {
public:
    UnitObjective(int order, ObjectiveType type, int maxTurns, const std::shared_ptr<Unit>& target)
        : Objective(order, type, maxTurns), _targetUnit(target), _targetName(target->objectiveName) {}

    std::string toString() const override { return describe(_targetName, ObjectiveType::DESTROY); }
    graph::Center* get_targetCenter() const override {
        const auto unit = get_targetUnit();
        return unit ? unit->get_positionNode() : nullptr;
    }
    std::shared_ptr<Unit> get_targetUnit() const { return _targetUnit.lock(); }

private:
    bool checkCondition() const override {
        const auto unit = get_targetUnit();
        return unit && unit->get_isDead();
    }

    std::weak_ptr<Unit> _targetUnit;
    std::string _targetName;
};

}  // namespace currentGame
