#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace graph {
struct Center;
}

namespace currentGame {

class Unit;

/// What a unit has done, and may still do, in the current turn of a hex battle.
struct UnitTurnInfo {
    using Cells = std::vector<graph::Center*>;

    void reset() { *this = {}; }

    bool active = false;
    bool hasMoved = false;
    bool hasAttacked = false;
    /// Each range is set while the move or the attack is being chosen.
    std::optional<Cells> movementRange;
    std::optional<Cells> attackRange;
    /// The unit attacked last.
    std::weak_ptr<Unit> target;
    double closeAttackBonus = 0;
};

}  // namespace currentGame
