/*
 * Declares a reward whose unit is fixed at construction, with its texts inline and the picture and
 * the granting in the source file.
 */
#pragma once

#include "currentGame/rewards/Reward.h"

namespace currentGame {

/// One unit of a chosen kind, at once.
class BuyUnitReward : public Reward {
public:
    BuyUnitReward(FactionMember& player, const std::string& unitId, RewardCost cost);

    std::string get_descriptionText() const override { return "to get it right now!"; }
    Picture get_descriptionImage() const override;
    std::string get_consumedText() const override { return "Congratulations!\nA " + _unitName + "\njoined your army"; }
    // Always possible, as this reward depends on no timer or queue that could move on meanwhile.
    bool canConsume() const override { return true; }

private:
    std::string get_story() const override { return "This can be a great addition\nto our army"; }
    void apply() override;

    std::string _unitId;
    std::string _unitName;
};

}  // namespace currentGame
