#pragma once

#include <string>

namespace platform {
class TiledMap;
}

/// What a tile map must hold to be a battle map.
namespace currentGame::MapContract {

inline constexpr const char* TERRAIN_LAYER = "Terrain";
inline constexpr const char* UPPER_TERRAIN_LAYER = "UpperTerrain";
inline constexpr const char* OBSTACLE_LAYER = "Obstacles";
inline constexpr const char* DEPLOY_LAYER = "Deploy";
inline constexpr const char* TERRAIN_TILES = "terrainTiles";
inline constexpr const char* OBSTACLE_TILES = "obstacleTiles";
inline constexpr const char* DEPLOY_TILES = "deployTiles";
inline constexpr const char* BUILDING_GROUP = "Buildings";
inline constexpr const char* UNIT_GROUP = "Units";

/// Raises an `Error` that names the first fault of the map's grid, of its parts or of the ids that its objects use.
void check(platform::TiledMap& map, const std::string& objectiveOwnerId);

}  // namespace currentGame::MapContract
