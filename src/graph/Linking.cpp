/*
 * Turns a Voronoi diagram into a graph of cells, edges and corners joined by plain pointers. Each
 * diagram edge is tied to its two cells first, then its end points are matched to shared corners
 * and linked. The deques keep earlier elements in place as they grow, so those pointers stay
 * valid; the vector of cells must not be resized afterwards.
 */
#include "graph/Linking.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/Numbers.h"

namespace graph {
namespace {

// A linear search, which suits the short lists around one cell or corner.
template <class Node>
void addOnce(std::vector<Node*>& list, Node* node) {
    if (std::ranges::find(list, node) == list.end()) list.push_back(node);
}

/// Gives the same corner for end points that differ only by rounding.
class CornerFinder {
public:
    explicit CornerFinder(std::deque<Corner>& corners) : _corners(corners) {}

    Corner* at(platform::Point point) {
        // Compared with a squared distance, so points less than 0.001 apart are one corner.
        constexpr double SAME_SQUARED_DISTANCE = 1e-6;
        const int bucket = platform::toInt(point.x);
        // Two points a hair apart can fall on either side of a bucket's limit, so the buckets next
        // to it are searched too.
        for (const int near : {bucket, bucket - 1, bucket + 1}) {
            for (Corner* corner : _byWholeX[near]) {
                const platform::Point gap = corner->point - point;
                if (gap.x * gap.x + gap.y * gap.y < SAME_SQUARED_DISTANCE) return corner;
            }
        }
        // The index is the size before the insertion, and so the corner's own position in the
        // deque.
        _corners.push_back({.index = static_cast<int>(_corners.size()), .point = point});
        return _byWholeX[bucket].emplace_back(&_corners.back());
    }

private:
    std::deque<Corner>& _corners;
    std::unordered_map<int, std::vector<Corner*>> _byWholeX;
};

// Needs both ends and both cells set. Each edge passes here once, so protrudes needs no check for
// duplicates.
void linkEnds(Edge& edge) {
    addOnce(edge.v0->adjacent, edge.v1);
    addOnce(edge.v1->adjacent, edge.v0);
    for (Corner* corner : {edge.v0, edge.v1}) {
        corner->protrudes.push_back(&edge);
        for (Center* cell : {edge.d0, edge.d1}) {
            addOnce(cell->corners, corner);
            addOnce(corner->touches, cell);
        }
    }
}

}  // namespace

void linkCells(std::vector<Center>& cells, const std::vector<platform::VoronoiEdge>& diagram, std::deque<Edge>& edges,
               std::deque<Corner>& corners) {
    CornerFinder cornerFinder(corners);
    for (const auto& [site0, site1, segment] : diagram) {
        Edge& edge = edges.emplace_back(Edge{static_cast<int>(edges.size()), &cells[site0], &cells[site1]});
        edge.d0->borders.push_back(&edge);
        edge.d1->borders.push_back(&edge);
        addOnce(edge.d0->neighbors, edge.d1);
        addOnce(edge.d1->neighbors, edge.d0);
        // Such an edge still makes its cells neighbours, but its ends stay null.
        if (!segment) continue;
        edge.v0 = cornerFinder.at(segment->from);
        edge.v1 = cornerFinder.at(segment->to);
        edge.midpoint = (segment->from + segment->to) * 0.5;
        linkEnds(edge);
    }
}

}  // namespace graph
