/*
 * Builds the Voronoi diagram of the sites on a grid of half units and turns each border into a
 * pair of site indices with its visible part. Boost supplies the topology and the vertices; `clip`
 * rebuilds each border as a line between its two sites and narrows a `Stretch` of it, first to the
 * vertices and then to the bounds.
 */
#include "platform/geometry/Voronoi.h"

#include <algorithm>
#include <limits>

#include <boost/polygon/voronoi.hpp>

#include "platform/core/Numbers.h"

namespace platform {
namespace {

using Diagram = boost::polygon::voronoi_diagram<double>;

/// The builder is exact on whole numbers only.
constexpr double STEPS_PER_UNIT = 2;
constexpr double ENDLESS = std::numeric_limits<double>::infinity();

/// The points `origin + direction * t` for t from `first` to `last`.
struct Stretch {
    Point origin, direction;
    double first = -ENDLESS, last = ENDLESS;

    // Projects the vertex, scaled back from grid steps, onto the line. Dividing by the squared
    // length gives t in multiples of `direction`.
    double parameterOf(const Diagram::vertex_type& vertex) const {
        const Point way = Point{vertex.x(), vertex.y()} * (1 / STEPS_PER_UNIT) - origin;
        return (way.x * direction.x + way.y * direction.y) / (direction.x * direction.x + direction.y * direction.y);
    }

    /// Cuts off what lies outside `low` to `high` on one axis; false when nothing is left.
    bool keepWithin(double Point::*axis, double low, double high) {
        // A line parallel to this side never crosses the limits, and dividing by zero would give
        // no usable t.
        if (direction.*axis == 0) return origin.*axis >= low && origin.*axis <= high;
        const double atLow = (low - origin.*axis) / direction.*axis;
        const double atHigh = (high - origin.*axis) / direction.*axis;
        first = std::max(first, std::min(atLow, atHigh));
        last = std::min(last, std::max(atLow, atHigh));
        return first <= last;
    }
};

std::optional<VoronoiEdge::Segment> clip(const Diagram::edge_type& edge, Point left, Point right,
                                         const Rectangle& bounds) {
    // The perpendicular bisector: for sites (0, 0) and (4, 0) it starts at (2, 0) and runs along
    // (0, 4), so bounds of 0 to 10 in y keep t from 0 to 2.5. The direction agrees with the
    // edge's, whose cell is on its left, so `vertex0` has the smaller t.
    Stretch line{(left + right) * 0.5, {left.y - right.y, right.x - left.x}};
    // An edge without a vertex at one end runs on endlessly there, until the bounds cut it.
    if (edge.vertex0()) line.first = line.parameterOf(*edge.vertex0());
    if (edge.vertex1()) line.last = line.parameterOf(*edge.vertex1());
    if (!line.keepWithin(&Point::x, bounds.x, bounds.get_right()) ||
        !line.keepWithin(&Point::y, bounds.y, bounds.get_bottom())) {
        return std::nullopt;
    }
    return VoronoiEdge::Segment{line.origin + line.direction * line.first, line.origin + line.direction * line.last};
}

}  // namespace

std::vector<VoronoiEdge> buildVoronoi(std::span<const Point> sites, const Rectangle& bounds) {
    boost::polygon::default_voronoi_builder builder;
    std::vector<Point> rounded;
    for (const Point& site : sites) {
        const int x = roundToInt(site.x * STEPS_PER_UNIT), y = roundToInt(site.y * STEPS_PER_UNIT);
        builder.insert_point(x, y);
        // The bisectors must come from the points that the diagram was built on: 1.3 becomes step
        // 3, hence 1.5.
        rounded.push_back({x / STEPS_PER_UNIT, y / STEPS_PER_UNIT});
    }
    Diagram diagram;
    builder.construct(&diagram);

    std::vector<VoronoiEdge> edges;
    edges.reserve(diagram.num_edges() / 2);
    for (const auto& edge : diagram.edges()) {
        // The diagram holds each edge once from either side.
        const std::size_t left = edge.cell()->source_index(), right = edge.twin()->cell()->source_index();
        if (left < right) edges.push_back({left, right, clip(edge, rounded[left], rounded[right], bounds)});
    }
    return edges;
}

}  // namespace platform
