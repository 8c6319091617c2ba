#pragma once

#include "currentGame/rewards/Reward.h"

namespace currentGame {

/// What the rewards of money share. The amount is fixed when the reward is built.
class GoldReward : public Reward {
public:
    bool isValid() const override { return _amount > 0; }
    Picture get_descriptionImage() const override;
    std::string get_consumedText() const override;

protected:
    GoldReward(std::string id, FactionMember& player, double amount, RewardCost cost)
        : Reward(std::move(id), player, cost), _amount(amount) {}

    double get_amount() const { return _amount; }

private:
    void apply() override;

    double _amount;
};

}  // namespace currentGame
