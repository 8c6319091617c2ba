/*
 * Runs one best-first search for both routes and ranges: begin resets the state, then expand
 * prices the neighbours of a cell and takeBest supplies the next cell. Costs and parent links are
 * written on the cells themselves, while the marks tell which of them belong to the current
 * search. A route stops at its destination, a range when no open cell is left.
 */
#include "currentGame/astar/AStar.h"

#include <algorithm>
#include <limits>

#include "currentGame/astar/BaseHeuristic.h"
#include "currentGame/map/TiledHexagonalMap.h"
#include "platform/core/Numbers.h"

namespace currentGame {

using graph::Center;

// One mark per cell, so the index of each cell searched must be below the map's size at this
// moment.
AStar::AStar(const TiledHexagonalMap& map) : _marks(map.centers.size()) {}

std::optional<AStar::Cells> AStar::findPath(Center& start, Center& dest, const BaseHeuristic& heuristic) {
    // Runs before the checks, so that a refused search also clears the result of the previous one.
    begin(start, &dest, heuristic);
    if (!start.get_walkable() || !dest.get_walkable() || start.point == dest.point) return std::nullopt;
    return searchPath();
}

std::optional<AStar::Cells> AStar::searchPath() {
    for (Center* current = _startNode; current != _destNode; current = takeBest()) {
        if (!current) return std::nullopt;
        expand(*current, std::numeric_limits<double>::infinity());
    }
    completed = true;
    return getPath();
}

AStar::Cells AStar::findRange(Center& start, double range, const BaseHeuristic& heuristic) {
    begin(start, nullptr, heuristic);
    for (Center* current = &start; current; current = takeBest()) expand(*current, range);
    completed = true;
    return _closedList;
}

AStar::Cells AStar::getPath() const {
    if (!completed || !_destNode) return {};
    Cells path{_destNode};
    while (path.back() != _startNode) path.push_back(path.back()->parent);
    std::ranges::reverse(path);
    return path;
}

int AStar::sortFunc(const Center& a, const Center& b) {
    return platform::toInt(a.f - b.f);
}

void AStar::begin(Center& start, Center* dest, const BaseHeuristic& heuristic) {
    completed = false;
    _startNode = &start;
    _destNode = dest;
    _heuristic = &heuristic;
    _openList = {};
    _closedList.clear();
    std::ranges::fill(_marks, Mark::UNSEEN);
    start.g = 0;
    start.f = dest ? heuristic.getDistanceCost(start, *dest) : 0;
}

void AStar::expand(Center& current, double budget) {
    _marks[current.index] = Mark::CLOSED;
    _closedList.push_back(&current);
    // A range grows outwards from its start, and a route towards its end.
    const Center& landmark = _destNode ? *_destNode : *_startNode;
    for (Center* next : current.neighbors) {
        if (!next->get_walkable()) continue;
        const double g = current.g + _heuristic->getCost(current, *next);
        Mark& mark = _marks[next->index];
        // An unseen cell may still hold the cost of an earlier search, so its g is compared only
        // once it has been marked.
        if (mark != Mark::UNSEEN && g >= next->g) continue;
        next->g = g;
        next->f = g + _heuristic->getDistanceCost(*next, landmark);
        next->parent = &current;
        // A closed cell keeps the better cost and parent but is not expanded again. One over
        // budget stays unseen: with a range of 3, a cell first reached at 3.5 can still be opened
        // by a later way that costs 3.
        if (mark == Mark::CLOSED || g > budget) continue;
        mark = Mark::OPEN;
        _openList.push({next->f, _arrivals++, next});
    }
}

// The mark changes only in expand, so the caller must expand the cell before taking another.
Center* AStar::takeBest() {
    while (!_openList.empty()) {
        Center* best = _openList.top().cell;
        _openList.pop();
        if (_marks[best->index] == Mark::OPEN) return best;
    }
    return nullptr;
}

}  // namespace currentGame
