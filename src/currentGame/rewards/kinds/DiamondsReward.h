#pragma once

#include "currentGame/rewards/Reward.h"

namespace currentGame {

/// What the rewards of diamonds share.
class DiamondsReward : public Reward {
public:
    Picture get_descriptionImage() const override;
    std::string get_consumedText() const override;

protected:
    DiamondsReward(FactionMember& player, double amount, RewardCost cost);

    /// Adds the diamonds, and reports them as having come from `source`.
    void credit(const std::string& source) const;

private:
    double _amount;
};

}  // namespace currentGame
