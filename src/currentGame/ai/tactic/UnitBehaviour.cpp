/*
 * Assembles the weighted strategies by which one unit moves, attacks and picks its objective. The
 * constructor grades the unit's health once and lets the rule tables choose the strategies, so
 * later damage does not change the mix. The objective is stored on the unit itself, where the
 * attack scoring reads it, so recalculate it before choosing a target that should reflect it.
 */
#include "currentGame/ai/tactic/UnitBehaviour.h"

#include <utility>

#include "currentGame/ai/tactic/InferenceEngines.h"
#include "currentGame/ai/tactic/attack/AttackStrategies.h"
#include "currentGame/ai/tactic/movement/MovementStrategies.h"
#include "currentGame/ai/tactic/objectives/ObjectivesStrategies.h"
#include "currentGame/factions/objectives/IObjective.h"
#include "platform/core/Trace.h"

namespace currentGame::tactic {

UnitBehaviour::UnitBehaviour(std::shared_ptr<Unit> unit, const LevelMap& levelMap, MissionStatus missionStatus)
    : _unit(std::move(unit)),
      _movementBehaviour(*_unit, levelMap),
      _attackBehaviour(*_unit),
      _objectiveBehaviour(*_unit) {
    const UnitHealthStatus health = getHealthStatus(_unit->get_health());
    addMovementStrategies(health);
    addAttackStrategies(health);
    addObjectiveStrategies(missionStatus);
}

UnitHealthStatus UnitBehaviour::getHealthStatus(double health) {
    if (health > 6.5 && health <= Unit::MAX_HEALTH) return UnitHealthStatus::HEALTHY;
    // The bounds belong to the lower grade: 6.5 is WOUNDED and 3 is DYING. The movement and attack
    // rules single out DYING alone, so HEALTHY and WOUNDED lead to the same strategies.
    return health > 3 && health <= 6.5 ? UnitHealthStatus::WOUNDED : UnitHealthStatus::DYING;
}

void UnitBehaviour::addMovementStrategies(UnitHealthStatus health) {
    using namespace MovementStrategies;
    _movementBehaviour.addStrategy(bestTerrain);
    _movementBehaviour.addStrategy(nearestToObjective, 2);
    switch (MovementInferenceEngine::processRule(_unit->get_unitCategory(), health)) {
        case UnitMovementStrategy::CAPTURE:
            _movementBehaviour.addStrategy(capture, 2);
            _movementBehaviour.addStrategy(approximateNearestEnemyOrNeutralBuilding);
            break;
        case UnitMovementStrategy::RETREAT:
            _movementBehaviour.addStrategy(healing, 4);
            _movementBehaviour.addStrategy(approximateNearestFriendlyBuilding, 2);
            break;
    }
}

void UnitBehaviour::addAttackStrategies(UnitHealthStatus health) {
    using namespace AttackStrategies;
    _attackBehaviour.addStrategy(isDestroyableObjective);
    _attackBehaviour.addStrategy(uncoveredByTerrain);
    _attackBehaviour.addStrategy(weakerAgainstMe);

    // A role without rules of its own fights like infantry.
    auto rule = AttackInferenceEngine::processRule(_unit->get_unitRole(), health);
    // INFANTRY has a rule for each health status, so `rule` holds a value from here on.
    if (!rule) rule = AttackInferenceEngine::processRule(UnitRole::INFANTRY, health);
    if (rule == UnitAttackStrategy::SAFE) {
        // Not attacking scores 10 here. A target that can strike back gets 0 from this strategy
        // and, with a defense factor of at least 0, no more than 3 from the others, so the unit
        // holds back.
        _attackBehaviour.addStrategy(safeAttack, 10);
    } else {
        // In this mix not attacking sums to 0, while even an unhurt target gets 0.1 from this
        // strategy.
        _attackBehaviour.addStrategy(mostInjured);
    }
}

void UnitBehaviour::addObjectiveStrategies(MissionStatus missionStatus) {
    const auto rule = ObjectivesInferenceEngine::processRule(_unit->get_unitRole(), missionStatus);
    // Roles without a rule get the same strategy as infantry.
    switch (rule.value_or(ObjectiveActionStrategy::CAPTURE_NEAREST)) {
        case ObjectiveActionStrategy::CAPTURE_NEAREST:
            _objectiveBehaviour.addStrategy(ObjectivesStrategies::nearestCapture);
            break;
    }
}

void UnitBehaviour::recalculateObjective() {
    _unit->set_iaObjective(_objectiveBehaviour.recalculateObjective());
    // The new objective may be null, hence the check before it is printed.
    const auto& objective = _unit->get_iaObjective();
    platform::trace("{}", objective ? objective->toString() : "NO Objective");
    platform::trace("--------------------");
}

}  // namespace currentGame::tactic
