#pragma once

#include <array>
#include <memory>

#include "platform/core/Scope.h"
#include "platform/display/Shape.h"

namespace currentGame {

class Unit;

/// A unit's six combat values as a figure on six axes, each measured against the best of all units. Clockwise from
/// the top: soft attack, magic attack, first attack, defence, critical hits, hard attack.
class StatsStar {
public:
    /// Draws around the holder's origin, from the first unit on.
    explicit StatsStar(platform::Sprite& holder);

    /// Moves the figure from its present shape to the unit's.
    void setupNewStats(const Unit& unit);

private:
    void paintStatsStar();

    std::shared_ptr<platform::Shape> _statsStar;
    /// From 0 to 1, as shown at this moment.
    std::array<double, 6> _currentStats{};
    platform::Scope _scope;
};

}  // namespace currentGame
