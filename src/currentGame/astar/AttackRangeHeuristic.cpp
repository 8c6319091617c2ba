/*
 * Charges 1 per cell and 10,000 for LIMBO, which keeps any smaller range out of it.
 */
#include "currentGame/astar/AttackRangeHeuristic.h"

#include "graph/Center.h"

namespace currentGame {

double AttackRangeHeuristic::getCost(const graph::Center&, const graph::Center& to) const {
    constexpr double OUT_OF_REACH = 10'000;
    return to.terrainType == graph::TerrainType::LIMBO ? OUT_OF_REACH : 1;
}

}  // namespace currentGame
