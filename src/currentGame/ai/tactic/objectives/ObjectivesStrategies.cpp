/*
 * Rates one map element as an objective for a unit, each function covering one kind of target and
 * giving a fallback for the rest. A null element fails the casts and so takes the fallback too. A
 * building passed to nearestCapture must have a cell, as must the unit.
 */
#include "currentGame/ai/tactic/objectives/ObjectivesStrategies.h"

#include "currentGame/ai/tactic/objectives/ObjectivesBehaviour.h"
#include "currentGame/mapElements/buildings/Building.h"
#include "currentGame/mapElements/units/Unit.h"
#include "graph/Center.h"

namespace currentGame::tactic::ObjectivesStrategies {

namespace {

// The unit is not its own enemy, so it has to be excluded by address.
const Unit* asFriendOf(const Unit& unit, const MapElement* element) {
    const auto* other = dynamic_cast<const Unit*>(element);
    return other && other != &unit && !unit.isEnemyOf(*other) ? other : nullptr;
}

}  // namespace

// The distance is negated so that nearer wins: -2 beats -5.
double nearestCapture(const Unit& unit, const MapElement* element) {
    const auto* building = dynamic_cast<const Building*>(element);
    if (!building || building->get_owner() == unit.get_owner()) return ObjectivesBehaviour::NEVER;
    return -graph::CubicCoordinate::distanceTo(building->get_positionNode()->coordinate.cubic,
                                               unit.get_positionNode()->coordinate.cubic);
}

double destroyWeaker(const Unit& unit, const MapElement* element) {
    const auto* other = dynamic_cast<const Unit*>(element);
    return other && other->get_owner() != unit.get_owner() ? unit.simulateIdealAttack(*other, 1, 1) : -1;
}

// A friend in full health scores 0, still above the -1 of an element that is no friend.
double protectWeaker(const Unit& unit, const MapElement* element) {
    const Unit* other = asFriendOf(unit, element);
    return other ? Unit::MAX_HEALTH - other->get_health() : -1;
}

double protectStronger(const Unit& unit, const MapElement* element) {
    const Unit* other = asFriendOf(unit, element);
    return other ? other->get_health() : -1;
}

}  // namespace currentGame::tactic::ObjectivesStrategies
