/*
 * Builds two weight tables when constructed and then prices each step from the cell entered alone,
 * whatever cell it leaves. Default weights are written first and a subclass's changes over them.
 * The enemies around are looked up at each call, so prices change as units move.
 */
#include "currentGame/astar/MovementHeuristic.h"

#include <algorithm>

#include "currentGame/mapElements/units/Unit.h"
#include "graph/Center.h"

namespace currentGame {

MovementHeuristic::MovementHeuristic(const Unit* unit, Changes<graph::TerrainType> terrainChanges,
                                     Changes<graph::ObstacleType> obstacleChanges, double enemyAdjacentCost)
    : BaseHeuristic(unit), _enemyAdjacentCost(enemyAdjacentCost) {
    using enum graph::TerrainType;
    using enum graph::ObstacleType;
    const Changes<graph::TerrainType> terrains = {{LIMBO, 100'000'000},
                                                  {SNOW, 2},
                                                  {TUNDRA, 1.5},
                                                  {DESERT, 1},
                                                  {FOREST, 2},
                                                  {GRASSLAND, 1},
                                                  {MOUNTAIN, PROHIBITIVE_COST},
                                                  {HILL, 2},
                                                  {BEACH, 1},
                                                  {SEA, PROHIBITIVE_COST}};
    const Changes<graph::ObstacleType> obstacles = {
        {RIVER, PROHIBITIVE_COST}, {ROAD, -0.34}, {BRIDGE, 0.5}, {HIGHWAY, -0.5}};

    // Later entries overwrite earlier ones, so the defaults must be applied before the changes.
    // FootMovementHeuristic thus turns the prohibitive MOUNTAIN into 2 and leaves the rest alone.
    const auto apply = [](auto& weights, const auto& entries) {
        for (const auto& [kind, weight] : entries) weights[indexOf(kind)] = weight;
    };
    apply(_terrainWeights, terrains);
    apply(_terrainWeights, terrainChanges);
    apply(_obstacleWeights, obstacles);
    apply(_obstacleWeights, obstacleChanges);
}

// An obstacle adjusts the base price of 1, while terrain replaces it: a road through forest costs
// 1 - 0.34 = 0.66, the forest alone 2. A cell with neither costs 1. Without a unit there is nobody
// to have enemies, so that part is left out.
double MovementHeuristic::getCost(const graph::Center&, const graph::Center& to) const {
    double cost = 1;
    if (to.obstacleType) {
        // A road, river or bridge hides the terrain under it.
        cost += _obstacleWeights[indexOf(*to.obstacleType)];
    } else if (to.terrainType) {
        cost = _terrainWeights[indexOf(*to.terrainType)];
    }
    return _unit ? cost + enemyCost(to) : cost;
}

double MovementHeuristic::enemyCost(const graph::Center& cell) const {
    const auto holdsEnemy = [this](const graph::Center* other) {
        return other->content && _unit->isEnemyOf(*other->content);
    };
    const double adjacent = static_cast<double>(std::ranges::count_if(cell.neighbors, holdsEnemy)) * _enemyAdjacentCost;
    // An occupied cell costs as much as a hundred prohibitive weights, so a search prefers almost
    // any detour to passing through an enemy.
    return (holdsEnemy(&cell) ? ENEMY_OCCUPIED_COST : 0) + std::min(adjacent, ENEMY_MAX_ADJACENT_COST);
}

}  // namespace currentGame
