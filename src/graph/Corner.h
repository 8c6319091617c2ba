#pragma once

#include <vector>

#include "platform/core/Geometry.h"

namespace graph {

struct Center;
struct Edge;

/// A point at which the borders between cells end.
struct Corner {
    int index = 0;
    platform::Point point;
    /// The cells of the edges that end here, those edges, and the corners at their other ends.
    std::vector<Center*> touches;
    std::vector<Edge*> protrudes;
    std::vector<Corner*> adjacent;

    // Inputs of terrain generation, which maps read from files leave unset.
    bool border = false;
    bool water = false;
    bool ocean = false;
    bool coast = false;
    int river = 0;
    int watershed_size = 0;
    double elevation = 0;
    double moisture = 0;
    Corner* downslope = nullptr;
    Corner* watershed = nullptr;
};

}  // namespace graph
