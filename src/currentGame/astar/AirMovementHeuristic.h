/*
 * Gives a flying unit a flat price of 1 per cell by overriding the default weights that
 * MovementHeuristic applies first.
 */
#pragma once

#include "currentGame/astar/MovementHeuristic.h"

namespace currentGame {

/// The prices of a flying unit, to which all of the battlefield is alike.
class AirMovementHeuristic : public MovementHeuristic {
public:
    // Terrain weights are whole prices, but obstacle weights are added to 1, hence 1 in one list
    // and 0 in the other. LIMBO is not listed and keeps its default of 100,000,000. A cell held by
    // an enemy still costs extra.
    explicit AirMovementHeuristic(const Unit* unit)
        : MovementHeuristic(unit,
                            {{graph::TerrainType::SNOW, 1},
                             {graph::TerrainType::TUNDRA, 1},
                             {graph::TerrainType::DESERT, 1},
                             {graph::TerrainType::FOREST, 1},
                             {graph::TerrainType::GRASSLAND, 1},
                             {graph::TerrainType::MOUNTAIN, 1},
                             {graph::TerrainType::HILL, 1},
                             {graph::TerrainType::BEACH, 1},
                             {graph::TerrainType::SEA, 1}},
                            {{graph::ObstacleType::RIVER, 0},
                             {graph::ObstacleType::ROAD, 0},
                             {graph::ObstacleType::BRIDGE, 0},
                             {graph::ObstacleType::HIGHWAY, 0}},
                            1) {}
};

}  // namespace currentGame
