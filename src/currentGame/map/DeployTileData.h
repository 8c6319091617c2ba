#pragma once

#include "platform/core/Geometry.h"

namespace platform {
struct Tile;
}

namespace currentGame {

/// One tile of a deploy zone.
struct DeployTileData {
    /// The id that the tile takes while its zone is shown.
    int gid = 0;
    platform::Tile* tile = nullptr;
    /// The centre of its cell.
    platform::Point point;
};

}  // namespace currentGame
