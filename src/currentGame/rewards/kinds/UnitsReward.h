#pragma once

#include <vector>

#include "currentGame/rewards/Reward.h"
#include "currentGame/types/UnitRole.h"

namespace currentGame {

/// Units of one role and tier, each picked at random from all realms' kinds.
class UnitsReward : public Reward {
public:
    UnitsReward(FactionMember& player, int count, UnitRole role, int tier, RewardCost cost);

    bool isValid() const override { return !_units.empty(); }
    std::string get_descriptionText() const override;
    Picture get_descriptionImage() const override;
    std::string get_consumedText() const override { return "New units joined your army!"; }

private:
    std::string get_story() const override;
    void apply() override;

    std::vector<std::string> _units;
    UnitRole _role;
};

}  // namespace currentGame
