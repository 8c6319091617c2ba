#pragma once

namespace currentGame {
class MapElement;
class Unit;
}  // namespace currentGame

/// How much a unit would like an element of the map, which may be null, as its objective.
namespace currentGame::tactic::ObjectivesStrategies {

/// Minus the distance to a building of another owner. Anything else is out of the question.
double nearestCapture(const Unit& unit, const MapElement* element);
/// The damage that the unit would do to a unit of another owner; -1 for anything else.
double destroyWeaker(const Unit& unit, const MapElement* element);
/// The health that another friendly unit has lost, or has left; -1 for anything else.
double protectWeaker(const Unit& unit, const MapElement* element);
double protectStronger(const Unit& unit, const MapElement* element);

}  // namespace currentGame::tactic::ObjectivesStrategies
