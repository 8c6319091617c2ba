#pragma once

#include <deque>
#include <vector>

#include "graph/Center.h"
#include "graph/Corner.h"
#include "graph/Edge.h"
#include "platform/geometry/Voronoi.h"

namespace graph {

/// Makes the edges and corners of the diagram of the cells' centres, and links all three kinds to each other.
void linkCells(std::vector<Center>& cells, const std::vector<platform::VoronoiEdge>& diagram, std::deque<Edge>& edges,
               std::deque<Corner>& corners);

}  // namespace graph
