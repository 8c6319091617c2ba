#pragma once

#include "currentGame/astar/MovementHeuristic.h"

namespace currentGame {

/// The prices of a sailing unit, which keeps to the sea.
class NavalMovementHeuristic : public MovementHeuristic {
public:
    explicit NavalMovementHeuristic(const Unit* unit)
        : MovementHeuristic(unit,
                            {{TerrainType::SNOW, PROHIBITIVE_COST},
                             {TerrainType::TUNDRA, PROHIBITIVE_COST},
                             {TerrainType::DESERT, PROHIBITIVE_COST},
                             {TerrainType::FOREST, PROHIBITIVE_COST},
                             {TerrainType::GRASSLAND, PROHIBITIVE_COST},
                             {TerrainType::MOUNTAIN, PROHIBITIVE_COST},
                             {TerrainType::HILL, PROHIBITIVE_COST},
                             {TerrainType::BEACH, PROHIBITIVE_COST},
                             {TerrainType::SEA, 1}},
                            {}, 1) {}
};

}  // namespace currentGame
