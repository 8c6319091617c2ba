#pragma once

#include <optional>
#include <string_view>

#include "currentGame/mapElements/buildings/BuildingType.h"
#include "graph/ObstacleType.h"
#include "graph/TerrainType.h"

namespace currentGame {

/// Reads the type ids of a battle map, and names the types for the player.
class MapElementUtils {
public:
    static MapElementUtils& get_instance();

    // An id is a value's exact name; any other is an `Error`.
    graph::TerrainType terrainIdToEnum(std::string_view id) const;
    graph::ObstacleType obstacleIdToEnum(std::string_view id) const;
    BuildingType buildingIdToEnum(std::string_view id) const;

    // Each of these is empty for none.
    std::string_view translateTerrain(std::optional<graph::TerrainType> type) const;
    std::string_view translateObstacle(std::optional<graph::ObstacleType> type) const;
    std::string_view translateBuilding(std::optional<BuildingType> type) const;
};

}  // namespace currentGame
