#pragma once

#include "currentGame/rewards/Reward.h"

namespace currentGame {

/// Finishes the training of the unit at the head of the queue.
class FastBuildUnitReward : public Reward {
public:
    FastBuildUnitReward(FactionMember& player, RewardCost cost);

    std::string get_descriptionText() const override { return "to finish the timer right now"; }
    Picture get_descriptionImage() const override;
    std::string get_consumedText() const override { return "Timer complete!"; }
    bool canConsume() const override;

private:
    std::string get_story() const override { return "We should attack right now!"; }
    void apply() override;
};

}  // namespace currentGame
