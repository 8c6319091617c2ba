#pragma once

#include <memory>

#include "currentGame/ai/tactic/attack/AttackBehaviour.h"
#include "currentGame/ai/tactic/movement/MovementBehaviour.h"
#include "currentGame/ai/tactic/objectives/ObjectivesBehaviour.h"
#include "currentGame/types/MissionStatus.h"
#include "currentGame/types/UnitHealthStatus.h"

namespace currentGame::tactic {

/// The decisions of one computer unit for one turn. The rule tables settle, from the unit's health at construction,
/// which strategies weigh in.
class UnitBehaviour {
public:
    UnitBehaviour(std::shared_ptr<Unit> unit, const LevelMap& levelMap, MissionStatus missionStatus);

    static UnitHealthStatus getHealthStatus(double health);

    Unit& get_unit() const { return *_unit; }
    Unit* chooseTarget() const { return _attackBehaviour.chooseTarget(); }
    graph::Center& chooseMovementPosition() const { return _movementBehaviour.chooseMovementPosition(); }
    /// Replaces the unit's objective, perhaps by none.
    void recalculateObjective();

private:
    void addMovementStrategies(UnitHealthStatus health);
    void addAttackStrategies(UnitHealthStatus health);
    void addObjectiveStrategies(MissionStatus missionStatus);

    std::shared_ptr<Unit> _unit;
    MovementBehaviour _movementBehaviour;
    AttackBehaviour _attackBehaviour;
    ObjectivesBehaviour _objectiveBehaviour;
};

}  // namespace currentGame::tactic
