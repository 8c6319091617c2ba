#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "currentGame/map/DeployTileData.h"
#include "graph/Center.h"
#include "graph/Corner.h"
#include "graph/Edge.h"

namespace platform {
class TiledMap;
struct VoronoiEdge;
}  // namespace platform

namespace currentGame {

class MapElement;
class MapElementsContainer;

/// A battle map, loaded from a tile map as docs/battle-maps.md describes: its cells, its deploy zones, and the
/// buildings and units that it starts with. When it goes, whatever still stands on its cells is taken off them.
/// A map that is refused while it loads leaves nothing behind: its pieces leave the container, and its buildings
/// and units the realm, with the deploy points that they gave.
class TiledHexagonalMap {
public:
    /// Puts the map's overlays, buildings and units into the container and registers the last two with the loaded
    /// realm; buildings marked "objective" go to `objectiveOwnerId`. A broken map is an `Error` that begins "ERROR: ",
    /// and changes nothing.
    TiledHexagonalMap(const std::string& assetPath, std::shared_ptr<MapElementsContainer> container,
                      const std::string& objectiveOwnerId);
    TiledHexagonalMap(const TiledHexagonalMap&) = delete;
    TiledHexagonalMap& operator=(const TiledHexagonalMap&) = delete;
    ~TiledHexagonalMap();

    const std::shared_ptr<platform::TiledMap>& get_tiledMap() const { return _tiledMap; }

    /// The cell nearest to a point in map pixels, the earliest of equals; null when all are 10000 pixels away.
    graph::Center* getCenterForXY(double x, double y);
    /// The cell at a column and a row, or null.
    graph::Center* getCenterForOffsetCoordinate(platform::Point offset);

    /// The middle of each of these zones that the map holds.
    std::vector<platform::Point> getDeployZoneLocations(const std::vector<std::string>& zones) const;
    /// Zones start hidden. The change shows once the tile map has been rendered again.
    void changeDeployZoneVisibility(const std::string& zone, bool visible = true);

    /// Orders a member's units: those that defend something, those with another objective, and then the rest.
    static int unitSort(const Unit* a, const Unit* b);

    /// Row after row.
    std::vector<graph::Center> centers;
    std::deque<graph::Edge> edges;
    std::deque<graph::Corner> corners;
    /// The two sides' objectives, as texts for `ObjectiveFactory`.
    std::vector<std::string> attackerObjectives;
    std::vector<std::string> defenderObjectives;
    int deployPoints = 5;

private:
    void loadMap(const std::string& assetPath);
    void createDeployZones();
    void createLogicalStructure(double width, double height);
    std::vector<platform::Point> generatePoints() const;
    void buildGraph(const std::vector<platform::Point>& points, const std::vector<platform::VoronoiEdge>& diagram);
    void readTiles(graph::Center& cell);
    void addOverlay(graph::Center& cell, graph::TerrainType below);
    void generateDeployZone(platform::Tile& tile, graph::Center& cell, const std::string& zone, int defaultGid);
    void createBuildings(const std::string& objectiveOwnerId);
    void createBuildingZones(graph::Center& cell, const std::string& zone);
    void createUnits();
    void parseObjectives();
    void parseDeployPoints();
    void reset();
    /// Puts a piece into the container, to be taken out again if the map is refused.
    void place(const std::shared_ptr<MapElement>& piece);
    void withdrawPieces();

    std::shared_ptr<platform::TiledMap> _tiledMap;
    std::shared_ptr<MapElementsContainer> _container;
    std::map<std::string, std::vector<DeployTileData>> _deployZones;
    /// What this map has put into the container, while it loads.
    std::vector<std::shared_ptr<MapElement>> _placed;
};

}  // namespace currentGame
