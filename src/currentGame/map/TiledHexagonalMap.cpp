/*
 * Turns a tile map into a graph of hex cells and sets the map's pieces on it. The tile centres
 * become points, the points a Voronoi diagram, and the diagram the links between cells; zones,
 * buildings and units are then laid on the finished cells. One index, counted row by row, serves
 * the points, the cells and the tiles of the layers. Elements keep plain pointers to their cells,
 * so reset has to part the two before the cells go.
 */
#include "currentGame/map/TiledHexagonalMap.h"

#include <algorithm>
#include <utility>

#include "currentGame/factions/FactionsManager.h"
#include "currentGame/map/MapContract.h"
#include "currentGame/map/MapElementsContainer.h"
#include "currentGame/mapElements/MapElementUtils.h"
#include "currentGame/mapElements/buildings/Building.h"
#include "currentGame/mapElements/terrain/UpperTerrain.h"
#include "currentGame/mapElements/units/Unit.h"
#include "graph/Linking.h"
#include "platform/core/Error.h"
#include "platform/core/Singleton.h"
#include "platform/tilemap/TiledMap.h"

namespace currentGame {

using namespace MapContract;
using graph::Center;
using platform::Error;
using platform::Point;

TiledHexagonalMap::TiledHexagonalMap(const std::string& assetPath, std::shared_ptr<MapElementsContainer> container,
                                     const std::string& objectiveOwnerId)
    : _container(std::move(container)) {
    try {
        loadMap(assetPath);
        MapContract::check(*_tiledMap, objectiveOwnerId);
        parseObjectives();
        parseDeployPoints();
        createLogicalStructure(_tiledMap->widthInTiles * _tiledMap->tileWidth,
                               _tiledMap->heightInTiles * _tiledMap->tileHeight);
        // The painted zones come before the buildings. A building's zone sets the tiles it takes
        // to 0, which would make them look unpainted here, and its outer ring spares only cells
        // that already have a zone.
        createDeployZones();
        createBuildings(objectiveOwnerId);
        createUnits();
        _tiledMap->render();  // Without the deploy tiles, which start hidden.
        // Nothing can be refused from here on, so the map gives up its share in the pieces.
        _placed.clear();
    } catch (const Error& fault) {
        // No destructor runs for a constructor that throws, so the cells are cleared here. This
        // comes before withdrawPieces because reset finds the pieces through the container and the
        // realm, which they then leave.
        reset();
        withdrawPieces();
        Error refusal("ERROR: {}", fault.what());
        refusal.stack = fault.stack;
        throw refusal;
    }
}

TiledHexagonalMap::~TiledHexagonalMap() {
    reset();
}

void TiledHexagonalMap::reset() {
    const auto takeOff = [this](MapElement& element) {
        const Center* cell = element.get_positionNode();
        // An element may stand on another map's cell with the same index, so the address decides.
        // The range test keeps the lookup inside centers.
        if (!cell || cell->index >= std::ssize(centers) || cell != &centers[cell->index]) return;
        element.set_positionNode(nullptr);
        // A unit's ranges are lists of these cells too.
        if (auto* unit = dynamic_cast<Unit*>(&element)) unit->get_currentTurnInfo().reset();
    };
    // The cells' own links cannot be followed here, as what they point at may be gone.
    for (MapElement* element : _container->get_elements()) takeOff(*element);
    if (const auto* factions = platform::existingSingleton<FactionsManager>()) {
        // An element met in both lists is passed over the second time, as it has no cell by then.
        for (const auto& element : factions->getAllMapElements()) takeOff(*element);
    }
    edges.clear();
    corners.clear();
    centers.clear();
}

void TiledHexagonalMap::place(const std::shared_ptr<MapElement>& piece) {
    // Recorded before it is added, so that a failure while adding still leaves the piece known to
    // withdrawPieces.
    if (piece) _placed.push_back(piece);
    _container->addChild(piece);
}

void TiledHexagonalMap::withdrawPieces() {
    FactionsManager& factions = FactionsManager::get_instance();
    // The exchange empties the list at once, while the temporary keeps each piece alive until it
    // has left the realm and its parent.
    for (const auto& piece : std::exchange(_placed, {})) {
        if (const auto unit = std::dynamic_pointer_cast<Unit>(piece)) {
            factions.removeUnit(*unit);
            unit->destroy();
        }
        if (const auto building = std::dynamic_pointer_cast<Building>(piece)) factions.removeBuilding(*building);
        piece->removeFromParent();
    }
}

void TiledHexagonalMap::loadMap(const std::string& assetPath) {
    _tiledMap = platform::TiledMap::load(assetPath);
}

void TiledHexagonalMap::createLogicalStructure(double width, double height) {
    const std::vector<Point> points = generatePoints();
    buildGraph(points, platform::buildVoronoi(points, {0, 0, width, height}));
}

std::vector<Point> TiledHexagonalMap::generatePoints() const {
    std::vector<Point> points;
    for (int row = 0; row < _tiledMap->heightInTiles; ++row) {
        for (int column = 0; column < _tiledMap->widthInTiles; ++column) {
            points.push_back(_tiledMap->getTileCenter(column, row));
        }
    }
    return points;
}

void TiledHexagonalMap::buildGraph(const std::vector<Point>& points,
                                   const std::vector<platform::VoronoiEdge>& diagram) {
    // The cells get their final number before anything points at one. Growing the vector later
    // would move them and break the pointers held by elements and neighbours.
    centers.resize(points.size());
    for (int index = 0; index < std::ssize(points); ++index) {
        Center& cell = centers[index];
        cell.index = index;
        cell.point = points[index];
        // Undoes the row by row order of generatePoints: with 10 columns, index 23 is column 3,
        // row 2.
        cell.coordinate = graph::HexaCoordinate(index % _tiledMap->widthInTiles, index / _tiledMap->widthInTiles);
        readTiles(cell);
    }
    graph::linkCells(centers, diagram, edges, corners);
}

void TiledHexagonalMap::readTiles(Center& cell) {
    const auto tileOf = [&](const char* layer, const char* tileset) {
        const int gid = _tiledMap->getLayerByName(layer)->tiles[cell.index].gid;
        return _tiledMap->getTilesetByName(tileset)->getPropertiesOf(gid);
    };
    const MapElementUtils& types = MapElementUtils::get_instance();
    if (const auto* ground = tileOf(TERRAIN_LAYER, TERRAIN_TILES)) {
        cell.terrainType = types.terrainIdToEnum(ground->get("type"));
    }
    if (const auto* upper = tileOf(UPPER_TERRAIN_LAYER, TERRAIN_TILES)) {
        // The ground has to be read first, since the upper tile replaces it as the cell's type. A
        // FOREST tile over SNOW leaves the cell as FOREST and hands SNOW on for the choice of
        // picture.
        const std::optional<graph::TerrainType> below = cell.terrainType;
        if (!below) {
            const Point place = cell.coordinate.offset;
            throw Error("the UpperTerrain tile in column {}, row {} has no Terrain under it", place.x, place.y);
        }
        cell.terrainType = types.terrainIdToEnum(upper->get("type"));
        addOverlay(cell, *below);
    }
    if (const auto* obstacle = tileOf(OBSTACLE_LAYER, OBSTACLE_TILES)) {
        cell.obstacleType = types.obstacleIdToEnum(obstacle->get("type"));
    }
}

// Expects the cell's type to be the upper one already. With a cell centre at y 100, the background
// lies at 98, a building at 99, a unit at 100 and the foreground at 102.
void TiledHexagonalMap::addOverlay(Center& cell, graph::TerrainType below) {
    const auto addPiece = [&](UpperTerrainType type, double shift) {
        const auto piece = std::make_shared<UpperTerrain>(type, *cell.terrainType, below);
        place(piece);
        piece->set_position(cell.point.x, cell.point.y + shift);
        return piece.get();
    };
    // The depth sort then puts the cell's building and unit between the two.
    cell.upperTerrain = {addPiece(UpperTerrainType::BACKGROUND, -2), addPiece(UpperTerrainType::FOREGROUND, 2)};
}

Center* TiledHexagonalMap::getCenterForXY(double x, double y) {
    Center* nearest = nullptr;
    // This is a squared distance, 10000 times 10000, which spares a square root for each cell. A
    // point a little outside the map still gets the nearest border cell, so a result is no proof
    // that the point lies on the map.
    double best = 100'000'000;
    for (Center& cell : centers) {
        const Point gap = cell.point - Point{x, y};
        const double squared = gap.x * gap.x + gap.y * gap.y;
        if (squared < best) {
            best = squared;
            nearest = &cell;
        }
    }
    return nearest;
}

Center* TiledHexagonalMap::getCenterForOffsetCoordinate(Point offset) {
    // Searches all cells and compares exactly, without rounding the offset.
    const auto found = std::ranges::find(centers, offset, [](const Center& cell) { return cell.coordinate.offset; });
    return found == centers.end() ? nullptr : &*found;
}

}  // namespace currentGame
