#pragma once

#include "currentGame/astar/MovementHeuristic.h"

namespace currentGame {

/// The prices of a flying unit, to which all of the battlefield is alike.
class AirMovementHeuristic : public MovementHeuristic {
public:
    explicit AirMovementHeuristic(const Unit* unit)
        : MovementHeuristic(unit,
                            {{TerrainType::SNOW, 1},
                             {TerrainType::TUNDRA, 1},
                             {TerrainType::DESERT, 1},
                             {TerrainType::FOREST, 1},
                             {TerrainType::GRASSLAND, 1},
                             {TerrainType::MOUNTAIN, 1},
                             {TerrainType::HILL, 1},
                             {TerrainType::BEACH, 1},
                             {TerrainType::SEA, 1}},
                            {{ObstacleType::RIVER, 0},
                             {ObstacleType::ROAD, 0},
                             {ObstacleType::BRIDGE, 0},
                             {ObstacleType::HIGHWAY, 0}},
                            1) {}
};

}  // namespace currentGame
