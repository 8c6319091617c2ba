#pragma once

#include "currentGame/states/popups/StateChainedPopup.h"

namespace currentGame {

/// Asks whether the player enjoys the game; only a player who does is asked for a review.
class StatePreRateUsPopup : public StateChainedPopup {
public:
    StatePreRateUsPopup();

protected:
    void onYesPressed() override;
    void onNoPressed() override;
};

}  // namespace currentGame
