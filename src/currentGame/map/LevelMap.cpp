/*
 * Owns the loaded hexagonal map, shows its tiles as a child and answers range and path questions
 * about it. Each question runs a fresh A* search over the map's graph, with a heuristic that sets
 * the cost of a step; the unit's own ranges serve as budgets. Access goes through one checked
 * getter, which throws until a map is loaded.
 */
#include "currentGame/map/LevelMap.h"

#include <algorithm>
#include <utility>

#include "currentGame/astar/AStar.h"
#include "currentGame/mapElements/units/Unit.h"
#include "platform/core/Error.h"
#include "platform/core/Trace.h"
#include "platform/tilemap/TiledMap.h"

namespace currentGame {

using graph::Center;

void LevelMap::init(std::shared_ptr<MapElementsContainer> container, const std::string& assetPath,
                    const std::string& objectiveOwnerId) {
    // The new map is complete before the old one is replaced, so if loading throws, the previous
    // map and the children stay.
    _map = std::make_unique<TiledHexagonalMap>(assetPath, std::move(container), objectiveOwnerId);
    removeChildren();
    addChild(_map->get_tiledMap());
}

TiledHexagonalMap& LevelMap::get_map() const {
    if (!_map) throw platform::Error("The level map has not been loaded");
    return *_map;
}

void LevelMap::render() {
    get_map().get_tiledMap()->render();
}

LevelMap::Cells LevelMap::getRange(Center& start, double budget, const BaseHeuristic& heuristic) const {
    return AStar(get_map()).findRange(start, budget, heuristic);
}

std::optional<LevelMap::Cells> LevelMap::getPath(Center& from, Center& to, const BaseHeuristic& heuristic) const {
    return AStar(get_map()).findPath(from, to, heuristic);
}

LevelMap::Cells LevelMap::getMovementRange(const Unit& unit) const {
    if (!unit.get_positionNode()) return {};
    Cells range = getRange(*unit.get_positionNode(), unit.get_movementRange(), unit.get_movementHeuristic());
    // Occupied cells go only after the search, so that they can still serve as steps on the way to
    // free ones.
    std::erase_if(range, [](const Center* cell) { return cell->content != nullptr; });
    return range;
}

LevelMap::Cells LevelMap::getAttackRange(const Unit& unit, Center* from) const {
    Center* origin = from ? from : unit.get_positionNode();
    if (!origin) return {};
    // With a minimum of 1 and a maximum of 3, the cells costing more than 1 and up to 3 remain.
    // The origin begins both ranges, so it drops out even at a minimum of 0.
    const Cells tooNear = getRange(*origin, unit.get_attackMinRange(), unit.get_attackRangeHeuristic());
    Cells range = getRange(*origin, unit.get_attackMaxRange(), unit.get_attackRangeHeuristic());
    std::erase_if(range, [&](const Center* cell) { return std::ranges::find(tooNear, cell) != tooNear.end(); });
    return range;
}

void LevelMap::debugStats() const {
    platform::trace("centers: {}", get_map().centers.size());
    platform::trace("edges: {}", get_map().edges.size());
    platform::trace("corners: {}", get_map().corners.size());
}

}  // namespace currentGame
