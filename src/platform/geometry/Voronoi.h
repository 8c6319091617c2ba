#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Geometry.h"

namespace platform {

/// The border between the regions of two sites, which are therefore Delaunay neighbours.
struct VoronoiEdge {
    struct Segment {
        Point from, to;
    };

    /// Places in the list of sites.
    std::size_t site0, site1;
    /// The part of the border within the bounds; none when all of it lies outside.
    std::optional<Segment> segment;
};

/// The edges of the Voronoi diagram of the sites, those along their convex hull included. Sites are taken to the
/// nearest half unit, and those that then coincide count as one.
std::vector<VoronoiEdge> buildVoronoi(std::span<const Point> sites, const Rectangle& bounds);

}  // namespace platform
