#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"

namespace platform {

/// One place of a tile layer.
struct Tile {
    enum Flip : std::uint8_t { HORIZONTAL = 8, VERTICAL = 4, TURN_60 = 2, TURN_120 = 1 };

    /// The tile's id over all tilesets of the map; 0 is an empty place.
    int gid = 0;
    /// How the picture is mirrored and then turned clockwise.
    std::uint8_t flips = 0;
};

/// One tile for every place of the map, row after row.
struct TileLayer {
    std::string name;
    std::vector<Tile> tiles;
    bool visible = true;
    double opacity = 1;
    Point offset;
};

}  // namespace platform
