#pragma once

#include "currentGame/rewards/kinds/GoldReward.h"

namespace currentGame {

/// The money earned while the player was away, once more. The engine pays it, so that one absence is doubled once
/// however often the offer is made.
class DoubleInitialIncomeReward : public GoldReward {
public:
    DoubleInitialIncomeReward(FactionMember& player, double amount, RewardCost cost)
        : GoldReward("doubleInitial", player, amount, cost) {}

    std::string get_descriptionText() const override { return "to add it to your treasure!"; }

private:
    std::string get_story() const override { return "You can double the funds\ncollected while you were away!"; }
    void apply() override;
};

}  // namespace currentGame
