/*
 * Settles as granted as soon as the player accepts: there is no price to check, so the inherited
 * test of the reward is the only hurdle.
 */
#pragma once

#include "currentGame/states/popups/StateSpendRewardPopup.h"

namespace currentGame {

/// Offers a reward that costs nothing.
class StateSpendFreePopup : public StateSpendRewardPopup {
public:
    StateSpendFreePopup(std::shared_ptr<Reward> reward, Outcome onGranted, Outcome onDeclined)
        : StateSpendRewardPopup(std::move(reward), std::move(onGranted), std::move(onDeclined)) {}

private:
    void pay() override { settle(_onRewardGranted); }
};

}  // namespace currentGame
