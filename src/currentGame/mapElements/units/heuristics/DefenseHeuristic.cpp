/*
 * Works out the amount subtracted from a blow, from the defender's value against the attacker's
 * type, its health and its cell.
 */
#include "currentGame/mapElements/units/heuristics/DefenseHeuristic.h"

#include "currentGame/mapElements/buildings/Building.h"
#include "currentGame/mapElements/units/Unit.h"
#include "graph/Center.h"

namespace currentGame {
namespace {

double coverOf(graph::TerrainType terrain) {
    if (terrain == graph::TerrainType::MOUNTAIN) return 0.5;
    return terrain == graph::TerrainType::FOREST || terrain == graph::TerrainType::HILL ? 0.25 : 0;
}

double coverOf(graph::ObstacleType obstacle) {
    return obstacle == graph::ObstacleType::RIVER || obstacle == graph::ObstacleType::BRIDGE ? -0.25 : 0;
}

double coverOf(BuildingType building) {
    return building == BuildingType::CITY || building == BuildingType::FACTORY ? 0.25 : 0;
}

}  // namespace

// With defence 8 and full health in a forest, this is 8 * (0.5 + 0.25) = 6; off the map it is 8 *
// 0.5 = 4.
double DefenseHeuristic::getDefensePower(const Unit& attacker) const {
    return _unit.getDefenseAgainstUnitType(attacker.get_unitType()) *
           (0.05 * _unit.get_health() + getDefenseFactor(_unit.get_positionNode()));
}

// The parts add up, so a city on a hill gives 0.25 + 0.25 = 0.5, and a river through a forest
// cancels its cover. A part that the cell lacks counts as 0.
double DefenseHeuristic::getDefenseFactor(const graph::Center* cell) {
    if (!cell) return 0;
    double factor = 0;
    if (cell->terrainType) factor += coverOf(*cell->terrainType);
    if (cell->obstacleType) factor += coverOf(*cell->obstacleType);
    if (cell->building) factor += coverOf(cell->building->get_type());
    return factor;
}

}  // namespace currentGame
