#pragma once

#include "currentGame/astar/BaseHeuristic.h"

namespace currentGame {

/// Prices the reach of an attack: every cell of the battlefield is one step, whatever lies or stands on it.
class AttackRangeHeuristic : public BaseHeuristic {
public:
    using BaseHeuristic::BaseHeuristic;

    double getCost(const graph::Center& from, const graph::Center& to) const override;
};

}  // namespace currentGame
