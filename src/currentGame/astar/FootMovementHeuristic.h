#pragma once

#include "currentGame/astar/MovementHeuristic.h"

namespace currentGame {

/// The prices of a walking unit, which can climb mountains and ford rivers.
class FootMovementHeuristic : public MovementHeuristic {
public:
    explicit FootMovementHeuristic(const Unit* unit)
        : MovementHeuristic(unit, {{graph::TerrainType::MOUNTAIN, 2}}, {{graph::ObstacleType::RIVER, 2}}, 0.5) {}
};

}  // namespace currentGame
