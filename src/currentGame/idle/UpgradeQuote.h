#pragma once

#include "currentGame/types/EnumTags.h"

namespace currentGame {

struct IdleUpgrator;

/// How many levels one purchase buys.
enum class UpgradeMode { UPGRADE_1X, UPGRADE_10X, UPGRADE_MAX };

constexpr auto tagsOf(UpgradeMode) {
    return tags("UPGRADE_1X", "UPGRADE_10X", "UPGRADE_MAX");
}

/// A number of steps along a price curve, and what they cost together.
struct UpgradeQuote {
    /// Bounds the count, which a free step or a boundless budget would otherwise never end.
    static constexpr int MAX_QUANTITY = 10000;

    double cost = 0;
    int quantity = 0;

    /// The most steps from `level` upward whose total price stays strictly below the budget.
    static UpgradeQuote mostWithin(const IdleUpgrator& curve, double level, double budget);

    bool operator==(const UpgradeQuote&) const = default;
};

}  // namespace currentGame
