#pragma once

#include <cmath>

#include "platform/core/Geometry.h"

/// Between a cell's index and its place in a grid that is filled row by row.
namespace varesk::Coordinates {

inline platform::Point indexToXY(int index, int width) {
    return {std::fmod(index, width), std::floor(static_cast<double>(index) / width)};
}

inline int XYToIndex(int row, int column, int width) {
    return row * width + column;
}

}  // namespace varesk::Coordinates
