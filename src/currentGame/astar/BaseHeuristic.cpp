/*
 * Supplies the hex distance as the estimate and a free step as the default price for subclasses to
 * override.
 */
#include "currentGame/astar/BaseHeuristic.h"

#include "graph/Center.h"

namespace currentGame {

double BaseHeuristic::getDistanceCost(const graph::Center& a, const graph::Center& b) const {
    return graph::CubicCoordinate::distanceTo(a.coordinate.cubic, b.coordinate.cubic);
}

double BaseHeuristic::getCost(const graph::Center&, const graph::Center&) const {
    return 0;
}

}  // namespace currentGame
