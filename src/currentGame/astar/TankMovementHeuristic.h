#pragma once

#include "currentGame/astar/MovementHeuristic.h"

namespace currentGame {

/// The prices of a tracked unit, which gains most from roads.
class TankMovementHeuristic : public MovementHeuristic {
public:
    explicit TankMovementHeuristic(const Unit* unit)
        : MovementHeuristic(unit, {}, {{graph::ObstacleType::ROAD, -0.5}}, 1) {}
};

}  // namespace currentGame
