/*
 * Scores one candidate cell for one unit, through functions that share no state and that
 * MovementBehaviour can weigh against each other. Some judge the cell itself, some draw the unit
 * towards a goal, and others compare attack ranges with the units on the map. Buildings come from
 * FactionsManager and playing enemies from TurnManager, so a score reflects the game at the moment
 * of the call. The unit must stand on a cell, since several functions dereference its position.
 */
#include "currentGame/ai/tactic/movement/MovementStrategies.h"

#include <algorithm>

#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/TacticalInfo.h"
#include "currentGame/factions/objectives/IObjective.h"
#include "currentGame/map/LevelMap.h"
#include "currentGame/mapElements/buildings/Building.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/turns/TurnManager.h"

namespace currentGame::tactic::MovementStrategies {

using graph::Center;

namespace {

double distance(const Center& a, const Center& b) {
    return graph::CubicCoordinate::distanceTo(a.coordinate.cubic, b.coordinate.cubic);
}

// Above 1 means nearer than now: with the goal 4 steps from the unit, a cell 2 steps from it
// scores 2 and one 8 steps from it 0.5. The goal is answered first, because its distance of 0
// would be the divisor.
double approach(const Unit& unit, const Center& cell, const Center* goal) {
    if (!goal) return 0;
    return &cell == goal ? 1 : distance(*unit.get_positionNode(), *goal) / distance(cell, *goal);
}

// Measures from where the unit stands, not from the cell being scored, so all candidates are drawn
// to the same goal. On a tie the building listed first stays, and null means that none matched.
const Center* nearestBuilding(const Unit& unit, bool owned) {
    const Center& here = *unit.get_positionNode();
    const Center* nearest = nullptr;
    for (const auto& building : FactionsManager::get_instance().get_allBuildings()) {
        const Center* cell = building->get_positionNode();
        if (!cell || (building->get_owner() == unit.get_owner()) != owned) continue;
        if (!nearest || distance(here, *cell) < distance(here, *nearest)) nearest = cell;
    }
    return nearest;
}

template <class Test>
double shareOf(const LevelMap::Cells& cells, Test holds) {
    // Without this, an empty list would divide 0 by 0 and give NaN.
    if (cells.empty()) return 0;
    return static_cast<double>(std::ranges::count_if(cells, holds)) / static_cast<double>(cells.size());
}

template <class Test>
double countPlayingEnemies(const Unit& unit, Test holds) {
    double count = 0;
    for (const FactionMember* member : TurnManager::get_instance().get_playingMembers()) {
        for (const auto& other : member->tacticalInfo->get_units()) {
            // Units without a cell are dropped first, so a test may rely on the position.
            if (other->get_positionNode() && unit.isEnemyOf(*other) && holds(*other)) ++count;
        }
    }
    return count;
}

double countAttackers(const Unit& unit, const LevelMap& map, const Center& cell) {
    return countPlayingEnemies(
        unit, [&](const Unit& enemy) { return std::ranges::count(map.getAttackRange(enemy), &cell) > 0; });
}

}  // namespace

double bestTerrain(const Unit&, const LevelMap&, Center& cell) {
    return DefenseHeuristic::getDefenseFactor(&cell);
}

double healing(const Unit& unit, const LevelMap&, Center& cell) {
    return cell.building && cell.building->couldHealUnit(unit) ? 1 : 0;
}

double capture(const Unit& unit, const LevelMap&, Center& cell) {
    if (!cell.building) return 0;
    return FactionsManager::get_instance().areEnemies(cell.building->get_owner(), unit.get_owner()) ? 1 : 0;
}

double approximateNearestEnemyOrNeutralBuilding(const Unit& unit, const LevelMap&, Center& cell) {
    return approach(unit, cell, nearestBuilding(unit, false));
}

double approximateNearestFriendlyBuilding(const Unit& unit, const LevelMap&, Center& cell) {
    return approach(unit, cell, nearestBuilding(unit, true));
}

double nearestToObjective(const Unit& unit, const LevelMap&, Center& cell) {
    const IObjective* objective = unit.get_iaObjective().get();
    if (!objective || !objective->hasIndividualTarget() || objective->isCompleted() || objective->isFailed()) return 0;
    return approach(unit, cell, objective->get_targetCenter());
}

// The unit still stands on its old cell while others are scored, so without the exclusion it would
// count as its own friend on the cells next to it.
double moreFriends(const Unit& unit, const LevelMap&, Center& cell) {
    return shareOf(cell.neighbors, [&unit](const Center* other) {
        return other->content && other->content != &unit && !unit.isEnemyOf(*other->content);
    });
}

double canAttackMoreEnemies(const Unit& unit, const LevelMap& map, Center& cell) {
    return shareOf(map.getAttackRange(unit, &cell),
                   [&unit](const Center* other) { return other->content && unit.isEnemyOf(*other->content); });
}

// The position is tested first, which spares computing the attack range for the other cells.
double targetInSight(const Unit& unit, const LevelMap& map, Center& cell) {
    return &cell == unit.get_positionNode() && canAttackMoreEnemies(unit, map, cell) > 0 ? 1 : 0;
}

// The range is computed once, outside the test, and then searched for each enemy. Three enemies
// within it score 0.3.
double maximizeTargets(const Unit& unit, const LevelMap& map, Center& cell) {
    const LevelMap::Cells range = map.getAttackRange(unit, &cell);
    return 0.1 * countPlayingEnemies(unit, [&range](const Unit& enemy) {
               return std::ranges::count(range, enemy.get_positionNode()) > 0;
           });
}

double noOneCanAttackMe(const Unit& unit, const LevelMap& map, Center& cell) {
    return countAttackers(unit, map, cell) > 0 ? 0 : 1;
}

double minimizeAttackers(const Unit& unit, const LevelMap& map, Center& cell) {
    return -0.1 * countAttackers(unit, map, cell);
}

}  // namespace currentGame::tactic::MovementStrategies
