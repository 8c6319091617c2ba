#pragma once

#include "currentGame/types/EnumTags.h"

namespace currentGame {

enum class RewardCostType { VIDEO, PREMIUM_CURRENCY, STANDARD_CURRENCY, FREE };

constexpr auto tagsOf(RewardCostType) {
    return tags("VIDEO", "PREMIUM_CURRENCY", "STANDARD_CURRENCY", "FREE");
}

/// The price of a reward: a means of payment, and how many videos, diamonds or units of money.
struct RewardCost {
    static const RewardCost REWARDED_VIDEO, DIAMOND_1, DIAMOND_2, DIAMOND_4, DIAMOND_5, DIAMOND_10, FREE;

    /// One diamond for every started minute. With `correctTime` the seconds are game seconds of the human player.
    static int diamondsFromTime(double seconds, bool correctTime);
    static RewardCost rewardCostFromTime(double seconds, bool correctTime);

    RewardCostType type;
    double amount = 1;

    bool operator==(const RewardCost&) const = default;
};

inline constexpr RewardCost RewardCost::REWARDED_VIDEO{RewardCostType::VIDEO};
inline constexpr RewardCost RewardCost::DIAMOND_1{RewardCostType::PREMIUM_CURRENCY, 60};
inline constexpr RewardCost RewardCost::DIAMOND_2{RewardCostType::PREMIUM_CURRENCY, 120};
inline constexpr RewardCost RewardCost::DIAMOND_4{RewardCostType::PREMIUM_CURRENCY, 240};
inline constexpr RewardCost RewardCost::DIAMOND_5{RewardCostType::PREMIUM_CURRENCY, 300};
inline constexpr RewardCost RewardCost::DIAMOND_10{RewardCostType::PREMIUM_CURRENCY, 600};
inline constexpr RewardCost RewardCost::FREE{RewardCostType::FREE, 0};

}  // namespace currentGame
