#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "currentGame/map/TiledHexagonalMap.h"
#include "platform/display/Sprite.h"

namespace currentGame {

class BaseHeuristic;

/// The battle map as the rest of the battle sees it: it shows the tiles and answers where a unit can go and strike.
/// The container of the map's elements is not its child; the screen places that above it, in the same coordinates.
class LevelMap : public platform::Sprite {
public:
    using Cells = std::vector<graph::Center*>;

    /// Loads the map, as `TiledHexagonalMap` does. Every other operation needs it.
    void init(std::shared_ptr<MapElementsContainer> container, const std::string& assetPath,
              const std::string& objectiveOwnerId);
    TiledHexagonalMap& get_map() const;
    /// Shows the deploy zones as they are now.
    void render();

    /// The cells within the budget, beginning with `start`.
    Cells getRange(graph::Center& start, double budget, const BaseHeuristic& heuristic) const;
    /// A route with both its ends; none from a cell to itself.
    std::optional<Cells> getPath(graph::Center& from, graph::Center& to, const BaseHeuristic& heuristic) const;
    /// The free cells that the unit can reach, also by way of its friends' cells.
    Cells getMovementRange(const Unit& unit) const;
    /// The cells beyond the unit's minimum range and within its maximum, seen from `from` or else its own cell.
    Cells getAttackRange(const Unit& unit, graph::Center* from = nullptr) const;
    graph::Center* getCenterForXY(double x, double y) const { return get_map().getCenterForXY(x, y); }

    void debugStats() const;

private:
    std::unique_ptr<TiledHexagonalMap> _map;
};

}  // namespace currentGame
