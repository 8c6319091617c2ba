#pragma once

namespace graph {
struct Center;
}

namespace currentGame {
class LevelMap;
class Unit;
}  // namespace currentGame

/// How much a unit that stands on the map would like to end its move on a cell.
namespace currentGame::tactic::MovementStrategies {

double bestTerrain(const Unit& unit, const LevelMap& map, graph::Center& cell);
/// 1 on a building that could heal the unit.
double healing(const Unit& unit, const LevelMap& map, graph::Center& cell);
/// 1 on a building of an enemy or of nobody.
double capture(const Unit& unit, const LevelMap& map, graph::Center& cell);

// These three give the unit's present distance to a goal divided by the cell's. The goal itself counts only 1, so a
// unit first steps next to it.
double approximateNearestEnemyOrNeutralBuilding(const Unit& unit, const LevelMap& map, graph::Center& cell);
double approximateNearestFriendlyBuilding(const Unit& unit, const LevelMap& map, graph::Center& cell);
double nearestToObjective(const Unit& unit, const LevelMap& map, graph::Center& cell);

/// The share of the neighbouring cells that hold a friend.
double moreFriends(const Unit& unit, const LevelMap& map, graph::Center& cell);
/// The share of the attack range from there that holds an enemy.
double canAttackMoreEnemies(const Unit& unit, const LevelMap& map, graph::Center& cell);
/// 1 for staying put with an enemy in range.
double targetInSight(const Unit& unit, const LevelMap& map, graph::Center& cell);
/// 0.1 for each playing enemy's unit in range from there.
double maximizeTargets(const Unit& unit, const LevelMap& map, graph::Center& cell);

// These two count the playing enemies' units that could strike the cell from where they stand.
double noOneCanAttackMe(const Unit& unit, const LevelMap& map, graph::Center& cell);
double minimizeAttackers(const Unit& unit, const LevelMap& map, graph::Center& cell);

}  // namespace currentGame::tactic::MovementStrategies
