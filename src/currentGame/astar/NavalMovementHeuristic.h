/*
 * Reverses the default terrain prices for a sailing unit, making SEA cheap and the land terrains
 * prohibitive.
 */
#pragma once

#include "currentGame/astar/MovementHeuristic.h"

namespace currentGame {

/// The prices of a sailing unit, which keeps to the sea.
class NavalMovementHeuristic : public MovementHeuristic {
public:
    // SEA must be listed, because its default is prohibitive as well. Ten cells of open sea cost
    // 10 against 100,000 for one of plain grassland, so a route takes the longer way by water.
    explicit NavalMovementHeuristic(const Unit* unit)
        : MovementHeuristic(unit,
                            {{graph::TerrainType::SNOW, PROHIBITIVE_COST},
                             {graph::TerrainType::TUNDRA, PROHIBITIVE_COST},
                             {graph::TerrainType::DESERT, PROHIBITIVE_COST},
                             {graph::TerrainType::FOREST, PROHIBITIVE_COST},
                             {graph::TerrainType::GRASSLAND, PROHIBITIVE_COST},
                             {graph::TerrainType::MOUNTAIN, PROHIBITIVE_COST},
                             {graph::TerrainType::HILL, PROHIBITIVE_COST},
                             {graph::TerrainType::BEACH, PROHIBITIVE_COST},
                             {graph::TerrainType::SEA, 1}},
                            {}, 1) {}
};

}  // namespace currentGame
