#pragma once

#include "currentGame/rewards/Reward.h"

namespace currentGame {

enum class ModifyTimerRewardType {
    SPEED_UP_LEVEL_1,
    SPEED_UP_LEVEL_2,
    SPEED_UP_LEVEL_3,
    SPEED_UP_LEVEL_MAX,
    SABOTAGE_LEVEL_3,
    SABOTAGE_LEVEL_2,
    SABOTAGE_LEVEL_1,
    SABOTAGE_LEVEL_0
};

constexpr auto tagsOf(ModifyTimerRewardType) {
    return tags("SPEED_UP_LEVEL_1", "SPEED_UP_LEVEL_2", "SPEED_UP_LEVEL_3", "SPEED_UP_LEVEL_MAX", "SABOTAGE_LEVEL_3",
                "SABOTAGE_LEVEL_2", "SABOTAGE_LEVEL_1", "SABOTAGE_LEVEL_0");
}

/// Moves a member's organization timer to a quarter mark: forward for the player, back for an enemy. It costs a
/// diamond for every started minute moved.
class ModifyTimerReward : public Reward {
public:
    ModifyTimerReward(ModifyTimerRewardType type, FactionMember& player);

    std::string get_descriptionText() const override;
    Picture get_descriptionImage() const override;
    std::string get_consumedText() const override;
    /// The timer runs on under the pop-up; once it has passed the mark by itself, there is nothing left to buy.
    bool canConsume() const override;

private:
    std::string get_story() const override { return "We should attack right now!"; }
    void apply() override;

    ModifyTimerRewardType _type;
};

}  // namespace currentGame
