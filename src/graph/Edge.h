#pragma once

#include <optional>

#include "platform/core/Geometry.h"

namespace graph {

struct Center;
struct Corner;

/// The border between two neighbouring cells.
struct Edge {
    int index = 0;
    Center* d0 = nullptr;
    Center* d1 = nullptr;
    /// Its ends, and the point halfway. It has none when it lies wholly outside the map.
    Corner* v0 = nullptr;
    Corner* v1 = nullptr;
    std::optional<platform::Point> midpoint;
    int river = 0;
};

}  // namespace graph
