#pragma once

#include "currentGame/rewards/kinds/DiamondsReward.h"

namespace currentGame {

/// A stash of diamonds that turns up on the map.
class FoundPremiumCurrencyReward : public DiamondsReward {
public:
    FoundPremiumCurrencyReward(FactionMember& player, double amount, RewardCost cost)
        : DiamondsReward(player, amount, cost) {}

    std::string get_descriptionText() const override { return "to recover them!"; }

private:
    std::string get_story() const override { return "We found a stash of\nBlue Diamonds!"; }
    void apply() override { credit("Found Diamonds"); }
};

}  // namespace currentGame
