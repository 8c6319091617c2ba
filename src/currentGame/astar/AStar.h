#pragma once

#include <cstdint>
#include <optional>
#include <queue>
#include <vector>

namespace graph {
struct Center;
}

namespace currentGame {

class BaseHeuristic;
class TiledHexagonalMap;

/// Searches the cells of a map for a route or a range. A cell is expanded once, and roads cost less than the distance
/// reckons, so a route is a good one but not always the cheapest. Searches write on the cells: run one at a time.
class AStar {
public:
    using Cells = std::vector<graph::Center*>;

    explicit AStar(const TiledHexagonalMap& map);

    /// The route with both its ends. No price rules a cell out, so there is none only between cells that are the
    /// same, not walkable or not connected.
    std::optional<Cells> findPath(graph::Center& start, graph::Center& dest, const BaseHeuristic& heuristic);
    /// The cells that cost at most `range` to reach, in the order of their expansion.
    Cells findRange(graph::Center& start, double range, const BaseHeuristic& heuristic);
    /// The route that the last `findPath` found; empty if it found none.
    Cells getPath() const;

    /// Negative when `a` is to be expanded before `b`, positive for after, and 0 when either order will do.
    static int sortFunc(const graph::Center& a, const graph::Center& b);

    /// Whether the last search ended with a result.
    bool completed = false;

private:
    enum class Mark : std::uint8_t { UNSEEN, OPEN, CLOSED };

    /// A cell whose price improves is entered again; its older entries are passed over once it is closed.
    struct Entry {
        double f;
        /// Settles ties, so that searches repeat.
        int arrival;
        graph::Center* cell;

        bool operator<(const Entry& other) const { return f != other.f ? f > other.f : arrival > other.arrival; }
    };

    void begin(graph::Center& start, graph::Center* dest, const BaseHeuristic& heuristic);
    std::optional<Cells> searchPath();
    void expand(graph::Center& current, double budget);
    graph::Center* takeBest();

    graph::Center* _startNode = nullptr;
    graph::Center* _destNode = nullptr;
    const BaseHeuristic* _heuristic = nullptr;
    std::priority_queue<Entry> _openList;
    Cells _closedList;
    /// By cell index.
    std::vector<Mark> _marks;
    int _arrivals = 0;
};

}  // namespace currentGame
