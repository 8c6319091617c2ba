#pragma once

namespace currentGame {

/// What one member has of one building.
struct IdleBuldingStatus {
    int owned = 0;                   ///< The building's level.
    bool locked = true;              ///< The member lacks a strategic resource that the building needs.
    bool active = false;             ///< Bought at least once.
    bool canUpgrade = false;         ///< The last tick found the next purchase cheaper than the money.
    int currentUpgradeQuantity = 0;  ///< Levels of the purchase last announced as affordable.

    bool operator==(const IdleBuldingStatus&) const = default;
};

struct IdleFactoryStatus : IdleBuldingStatus {};
struct IdleInfrastructureStatus : IdleBuldingStatus {};

}  // namespace currentGame
