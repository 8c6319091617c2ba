#pragma once

namespace graph {
struct Center;
}

namespace currentGame {

class Unit;

/// The rule for how much of a blow a unit absorbs: half its defence value at full health, less as it is hurt, and
/// more or less by the cover of its cell.
class DefenseHeuristic {
public:
    explicit DefenseHeuristic(const Unit& unit) : _unit(unit) {}

    double getDefensePower(const Unit& attacker) const;
    /// The cover of a cell's terrain, obstacle and building; 0 off the map.
    static double getDefenseFactor(const graph::Center* cell);

private:
    const Unit& _unit;
};

}  // namespace currentGame
