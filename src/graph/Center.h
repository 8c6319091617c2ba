#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "graph/HexaCoordinate.h"
#include "graph/ObstacleType.h"
#include "graph/TerrainType.h"

namespace currentGame {
class Building;
class Unit;
class UpperTerrain;
}  // namespace currentGame

namespace graph {

struct Corner;
struct Edge;

/// One cell of a hex map. The map owns its cells, and none of a cell's links owns anything.
struct Center {
    bool get_walkable() const { return !water && !ocean; }
    std::string toString() const;

    /// The cell's centre in map pixels.
    platform::Point point;
    int index = 0;
    HexaCoordinate coordinate;
    std::vector<Center*> neighbors;
    std::vector<Edge*> borders;
    std::vector<Corner*> corners;

    std::optional<TerrainType> terrainType;
    std::optional<ObstacleType> obstacleType;
    /// The background and the foreground piece of a forest, mountain or hill.
    std::optional<std::array<currentGame::UpperTerrain*, 2>> upperTerrain;
    std::optional<std::string> deployZone;
    /// What stands here. The building and the unit set and clear these themselves.
    currentGame::Building* building = nullptr;
    currentGame::Unit* content = nullptr;

    // Left by the last path search.
    double g = 0;
    double f = 0;
    Center* parent = nullptr;

    // Inputs of terrain generation, which maps read from files leave unset.
    bool water = false;
    bool ocean = false;
    bool coast = false;
    bool border = false;
    double elevation = 0;
    double moisture = 0;
};

}  // namespace graph
