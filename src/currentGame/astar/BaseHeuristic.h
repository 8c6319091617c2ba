#pragma once

namespace graph {
struct Center;
}

namespace currentGame {

class Unit;

/// The prices by which a search over hex cells steps, made for one unit or for none.
class BaseHeuristic {
public:
    explicit BaseHeuristic(const Unit* unit) : _unit(unit) {}
    virtual ~BaseHeuristic() = default;

    /// The number of hex steps between two cells.
    virtual double getDistanceCost(const graph::Center& a, const graph::Center& b) const;
    /// The price of stepping from a cell onto its neighbour; free unless a subclass says otherwise.
    virtual double getCost(const graph::Center& from, const graph::Center& to) const;

protected:
    const Unit* _unit;
};

}  // namespace currentGame
