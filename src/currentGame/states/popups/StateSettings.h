#pragma once

#include <memory>

#include "varesk/states/base/StateLayoutUI.h"

namespace currentGame {

class StateConfirmationPopup;
class StateSettings_AboutController;
class StateSettings_GeneralController;
class StateSettings_SoundController;

/// The settings window: a new game, the sound and the credits. The game is paused while it is open, and the record is
/// saved when it closes.
class StateSettings : public varesk::StateLayoutUI {
public:
    StateSettings();
    ~StateSettings() override;

    void init(const platform::SpritePtr& container) override;
    int update() override;
    void show() override;
    void destroy() override;

    /// Asks whether the player really wants a new game.
    void tryToReset();

private:
    void startNewGame();
    void onResume() { _exitForm = PREVIOUS; }

    std::unique_ptr<StateSettings_GeneralController> _generalController;
    std::unique_ptr<StateSettings_SoundController> _soundController;
    std::unique_ptr<StateSettings_AboutController> _aboutContainer;
    /// The question whose answer is still to be read.
    std::shared_ptr<StateConfirmationPopup> _confirmationPopup;
    bool _gotoNewGame = false;
};

}  // namespace currentGame
