// The deploy zones of a battle map.

#include <utility>

#include "currentGame/map/MapContract.h"
#include "currentGame/map/TiledHexagonalMap.h"
#include "platform/core/Error.h"
#include "platform/tilemap/TiledMap.h"

namespace currentGame {

using graph::Center;
using platform::Point;

// Needs the finished cells, whose index is also that of their tile in the deploy layer.
void TiledHexagonalMap::createDeployZones() {
    std::vector<platform::Tile>& tiles = _tiledMap->getLayerByName(MapContract::DEPLOY_LAYER)->tiles;
    const platform::Tileset& tileset = *_tiledMap->getTilesetByName(MapContract::DEPLOY_TILES);
    for (Center& cell : centers) {
        platform::Tile& tile = tiles[cell.index];
        // Lower ids, among them the 0 of an empty tile, do not come from the deploy tileset.
        if (tile.gid < tileset.firstGid) continue;
        const platform::Properties* properties = tileset.getPropertiesOf(tile.gid);
        const std::string* zone = properties ? properties->find("province") : nullptr;
        if (!zone) {
            const Point place = cell.coordinate.offset;
            throw platform::Error("the Deploy tile in column {}, row {} names no province", place.x, place.y);
        }
        generateDeployZone(tile, cell, *zone, tileset.firstGid);
    }
}

// The building's own cell and its neighbours take its zone, even where another was painted. On
// open ground that is 7 cells, with a ring of 12 "rebels" cells around them.
void TiledHexagonalMap::createBuildingZones(Center& cell, const std::string& zone) {
    std::vector<platform::Tile>& tiles = _tiledMap->getLayerByName(MapContract::DEPLOY_LAYER)->tiles;
    const int defaultGid = _tiledMap->getTilesetByName(MapContract::DEPLOY_TILES)->firstGid;
    generateDeployZone(tiles[cell.index], cell, zone, defaultGid);
    for (Center* neighbour : cell.neighbors) {
        generateDeployZone(tiles[neighbour->index], *neighbour, zone, defaultGid);
        for (Center* outer : neighbour->neighbors) {
            const double distance = graph::CubicCoordinate::distanceTo(cell.coordinate.cubic, outer->coordinate.cubic);
            // The neighbours' neighbours include the building's cell and the inner ring, which the
            // distance leaves out. A ring cell can be reached through two neighbours, and the zone
            // test keeps it from being listed twice.
            if (distance == 2 && !outer->deployZone)
                generateDeployZone(tiles[outer->index], *outer, "rebels", defaultGid);
        }
    }
}

void TiledHexagonalMap::generateDeployZone(platform::Tile& tile, Center& cell, const std::string& zone,
                                           int defaultGid) {
    if (cell.terrainType == graph::TerrainType::LIMBO) return;
    cell.deployZone = zone;
    // Hides the tile and saves its picture for later. With a default of 50, a tile painted 53 is
    // stored as 53 and set to 0; if a building then claims it, the second entry gets 50. The entry
    // points into the layer's tiles, so that vector must not be resized.
    const int gid = std::exchange(tile.gid, 0);
    _deployZones[zone].push_back({gid == 0 ? defaultGid : gid, &tile, cell.point});
}

std::vector<Point> TiledHexagonalMap::getDeployZoneLocations(const std::vector<std::string>& zones) const {
    std::vector<Point> locations;
    for (const std::string& zone : zones) {
        const auto found = _deployZones.find(zone);
        // Unknown zones are left out, so the result can be shorter than the list asked for and
        // does not line up with it by index.
        if (found == _deployZones.end()) continue;
        Point sum;
        for (const DeployTileData& entry : found->second) sum = sum + entry.point;
        // Never 0, because a zone's list is only created together with its first entry.
        const auto count = static_cast<double>(found->second.size());
        locations.push_back({sum.x / count, sum.y / count});
    }
    return locations;
}

void TiledHexagonalMap::changeDeployZoneVisibility(const std::string& zone, bool visible) {
    const auto found = _deployZones.find(zone);
    if (found == _deployZones.end()) return;
    for (const DeployTileData& entry : found->second) entry.tile->gid = visible ? entry.gid : 0;
}

}  // namespace currentGame
