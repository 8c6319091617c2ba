#pragma once

#include "currentGame/states/popups/StateSpendRewardPopup.h"

namespace currentGame {

/// Offers a reward for diamonds. A player who has too few is told so, and the offer stays open.
class StateSpendPremiumCurrencyPopup : public StateSpendRewardPopup {
public:
    /// `onGranted` is to save the payment, together with the reward.
    StateSpendPremiumCurrencyPopup(std::shared_ptr<Reward> reward, double amount, Outcome onGranted, Outcome onDeclined)
        : StateSpendRewardPopup(std::move(reward), std::move(onGranted), std::move(onDeclined)), _amount(amount) {}

private:
    void pay() override;

    double _amount;
};

}  // namespace currentGame
