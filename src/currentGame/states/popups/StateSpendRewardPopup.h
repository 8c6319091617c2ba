#pragma once

#include <functional>
#include <memory>

#include "currentGame/states/popups/StateConfirmationPopup.h"

namespace currentGame {

class Reward;

/// Shows an offer and its price; each means of payment has a subclass that takes it. However often the buttons are
/// tapped, an offer has one outcome at most. Any of the callbacks may be empty.
class StateSpendRewardPopup : public StateConfirmationPopup {
public:
    using Outcome = std::function<void()>;

    void init(const std::shared_ptr<platform::Sprite>& container) override;
    void show() override;
    void destroy() override;

protected:
    StateSpendRewardPopup(std::shared_ptr<Reward> reward, Outcome onGranted, Outcome onDeclined,
                          Outcome onUnavailable = {});

    /// The player has accepted a reward that can still be applied. Ends in `settle`, unless the offer stays open.
    virtual void pay() = 0;
    /// Reports the outcome and closes.
    void settle(const Outcome& outcome, ConfirmationResult given = ConfirmationResult::YES);

    std::shared_ptr<Reward> _reward;
    Outcome _onRewardGranted;
    Outcome _onRewardDeclined;
    Outcome _onRewardUnavailable;
    /// While set, the buttons do nothing.
    bool _answered = false;

private:
    void onYesPressed() override;
    void onNoPressed() override;
};

}  // namespace currentGame
