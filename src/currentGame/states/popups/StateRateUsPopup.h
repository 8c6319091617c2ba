#pragma once

#include "currentGame/states/popups/StateChainedPopup.h"

namespace currentGame {

/// Asks for a review in the store. A player who agrees is never asked again.
class StateRateUsPopup : public StateChainedPopup {
public:
    StateRateUsPopup();

protected:
    void onYesPressed() override;
    void onNoPressed() override;
};

}  // namespace currentGame
