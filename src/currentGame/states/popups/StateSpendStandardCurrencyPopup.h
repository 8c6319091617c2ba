#pragma once

#include "currentGame/states/popups/StateSpendRewardPopup.h"

namespace currentGame {

class FactionMember;

/// Offers a reward for a member's money. It counts as declined unless the member has more than the price.
class StateSpendStandardCurrencyPopup : public StateSpendRewardPopup {
public:
    /// `onGranted` is to save the payment, together with the reward.
    StateSpendStandardCurrencyPopup(std::shared_ptr<Reward> reward, FactionMember& player, double amount,
                                    Outcome onGranted, Outcome onDeclined)
        : StateSpendRewardPopup(std::move(reward), std::move(onGranted), std::move(onDeclined)),
          _player(player),
          _amount(amount) {}

private:
    void pay() override;

    FactionMember& _player;
    double _amount;
};

}  // namespace currentGame
