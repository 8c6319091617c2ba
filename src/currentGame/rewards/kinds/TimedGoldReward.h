#pragma once

#include "currentGame/rewards/kinds/GoldReward.h"

namespace currentGame {

/// The money that the member earns in so many game seconds, without the prestige bonus.
class TimedGoldReward : public GoldReward {
public:
    TimedGoldReward(FactionMember& player, double seconds, RewardCost cost);

    std::string get_descriptionText() const override { return "to add it to your funds!"; }

private:
    std::string get_story() const override;
};

}  // namespace currentGame
