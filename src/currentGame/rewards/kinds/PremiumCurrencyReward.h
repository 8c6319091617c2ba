#pragma once

#include "currentGame/rewards/kinds/DiamondsReward.h"

namespace currentGame {

/// Diamonds that the player asks for. Taking them starts the wait until they can be asked for again.
class PremiumCurrencyReward : public DiamondsReward {
public:
    PremiumCurrencyReward(FactionMember& player, double amount, RewardCost cost)
        : DiamondsReward(player, amount, cost) {}

    std::string get_descriptionText() const override { return "to acquire them!"; }

private:
    std::string get_story() const override { return "Blue Diamonds\nare rare and expensive,\nbut really useful"; }
    void apply() override;
};

}  // namespace currentGame
