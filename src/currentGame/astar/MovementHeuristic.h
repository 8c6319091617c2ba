#pragma once

#include <array>
#include <initializer_list>
#include <utility>

#include "currentGame/astar/BaseHeuristic.h"
#include "currentGame/types/EnumTags.h"
#include "graph/ObstacleType.h"
#include "graph/TerrainType.h"

namespace currentGame {

/// Prices a move by the terrain, the obstacle and the enemies of the cell entered. A subclass per way of moving
/// names the weights in which it differs.
class MovementHeuristic : public BaseHeuristic {
public:
    template <class Kind>
    using Changes = std::initializer_list<std::pair<Kind, double>>;

    static constexpr double ENEMY_OCCUPIED_COST = 10'000'000;
    static constexpr double ENEMY_MAX_ADJACENT_COST = 0;
    /// Beyond every unit's range, yet a path with no way around still leads through.
    static constexpr double PROHIBITIVE_COST = 100'000;

    explicit MovementHeuristic(const Unit* unit, Changes<graph::TerrainType> terrainChanges = {},
                               Changes<graph::ObstacleType> obstacleChanges = {}, double enemyAdjacentCost = 0.5);

    double getCost(const graph::Center& from, const graph::Center& to) const override;

private:
    double enemyCost(const graph::Center& cell) const;

    std::array<double, valueCount<graph::TerrainType>> _terrainWeights{};
    std::array<double, valueCount<graph::ObstacleType>> _obstacleWeights{};
    double _enemyAdjacentCost;
};

}  // namespace currentGame
