#pragma once

#include "currentGame/states/popups/StateSpendRewardPopup.h"

namespace currentGame {

/// Offers a reward for watching a video, and stays open beneath the video until that has ended.
class StateSpendRewardedVideoPopup : public StateSpendRewardPopup {
public:
    StateSpendRewardedVideoPopup(std::shared_ptr<Reward> reward, Outcome onGranted, Outcome onDeclined,
                                 Outcome onUnavailable)
        : StateSpendRewardPopup(std::move(reward), std::move(onGranted), std::move(onDeclined),
                                std::move(onUnavailable)) {}

private:
    void pay() override;
    void onVideoRewardGranted() { settle(_onRewardGranted); }
    void onVideoRewardDeclined() { settle(_onRewardDeclined, ConfirmationResult::NO); }
    void onVideoRewardUnavailable() { settle(_onRewardUnavailable, ConfirmationResult::NO); }
};

}  // namespace currentGame
