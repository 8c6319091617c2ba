#pragma once

#include "graph/CubicCoordinate.h"
#include "platform/core/Geometry.h"

namespace graph {

/// The three coordinate forms of one cell, on a grid whose odd rows sit half a cell to the right.
struct HexaCoordinate {
    explicit HexaCoordinate(int column = 0, int row = 0);

    /// The tile's column and row.
    platform::Point offset;
    platform::Point axial;
    CubicCoordinate cubic;
};

}  // namespace graph
