#pragma once

#include <optional>
#include <string_view>

#include "currentGame/mapElements/buildings/BuildingType.h"
#include "currentGame/mapElements/terrain/ObstacleType.h"
#include "currentGame/mapElements/terrain/TerrainType.h"

namespace currentGame {

/// Reads the type ids of a battle map, and names the types for the player.
class MapElementUtils {
public:
    static MapElementUtils& get_instance();

    // An id is a value's exact name; any other is an `Error`.
    TerrainType terrainIdToEnum(std::string_view id) const;
    ObstacleType obstacleIdToEnum(std::string_view id) const;
    BuildingType buildingIdToEnum(std::string_view id) const;

    // Each of these is empty for none.
    std::string_view translateTerrain(std::optional<TerrainType> type) const;
    std::string_view translateObstacle(std::optional<ObstacleType> type) const;
    std::string_view translateBuilding(std::optional<BuildingType> type) const;
};

}  // namespace currentGame
