#pragma once

namespace currentGame {

/// What one member has of one resource: its money, or its units of one kind.
struct IdleResourceStatus {
    double owned = 0;
    bool canTrain = false;  ///< The unit's factory has once reached the level that unlocks it.
    bool canBuy = false;    ///< The last tick found the unit cheaper than the money.

    bool operator==(const IdleResourceStatus&) const = default;
};

}  // namespace currentGame
