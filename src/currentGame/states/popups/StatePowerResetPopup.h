#pragma once

#include <memory>

#include "varesk/states/base/StateSymbolUI.h"

namespace currentGame {

class StateConfirmationPopup;

/// The prestige reset: offers restart coins, and with them a lasting income bonus, for the income of all realms, at
/// the price of starting the campaign again. The game is paused while it is open.
class StatePowerResetPopup : public varesk::StateSymbolUI {
public:
    StatePowerResetPopup();

    void init(const platform::SpritePtr& container) override;
    int update() override;
    void show() override;
    void destroy() override;

private:
    void showOffer();
    void startNewGame();
    void onClaimRestartCoins();
    void onCancel() { _exitForm = PREVIOUS; }

    int _gainedRestartCoins = 0;
    /// The question whose answer is still to be read.
    std::shared_ptr<StateConfirmationPopup> _confirmationPopup;
    bool _gotoNewGame = false;
};

}  // namespace currentGame
