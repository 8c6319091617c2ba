/*
 * Fills the three tabs of the settings window from a controller apiece and pauses the game in
 * init. A new game takes several steps: tryToReset opens the question, show reads the answer when
 * the window returns, and the next update leaves for the start of the scenario. destroy saves the
 * game state and lifts both pauses.
 */
#include "currentGame/states/popups/StateSettings.h"

#include "currentGame/gameController/GameController.h"
#include "currentGame/states/campaign/StateInitScenario.h"
#include "currentGame/states/controllers/stateSettings/StateSettings_AboutController.h"
#include "currentGame/states/controllers/stateSettings/StateSettings_GeneralController.h"
#include "currentGame/states/controllers/stateSettings/StateSettings_SoundController.h"
#include "currentGame/states/popups/StateConfirmationPopup.h"
#include "varesk/gamestate/GameStateManager.h"

namespace currentGame {

StateSettings::StateSettings()
    : StateLayoutUI("ui/states/StateSettings.xml", {{"CloseButton", [this] { onResume(); }}}) {}

// Deleting the controllers needs their complete types, which are included here.
StateSettings::~StateSettings() = default;

void StateSettings::init(const platform::SpritePtr& container) {
    StateLayoutUI::init(container);
    _generalController = std::make_unique<StateSettings_GeneralController>(*this);
    _soundController = std::make_unique<StateSettings_SoundController>();
    _aboutContainer = std::make_unique<StateSettings_AboutController>();
    // The tabs get the controllers' views, while the controllers themselves stay owned by this
    // window until destroy.
    _uiView->require("GeneralTab").addComponent(_generalController->get_view());
    _uiView->require("SoundTab").addComponent(_soundController->get_view());
    _uiView->require("AboutTab").addComponent(_aboutContainer->get_view());

    inPause() = true;
    GameController::get_instance().set_paused(true);
}

int StateSettings::update() {
    // On every frame, since the game's return to the foreground clears the flag.
    inPause() = true;
    if (std::exchange(_gotoNewGame, false)) startNewGame();
    return StateLayoutUI::update();
}

void StateSettings::show() {
    StateLayoutUI::show();
    // Null unless the window returns from the question; clearing it keeps an old answer from being
    // read again. Anything but YES leaves the settings open.
    if (const auto question = std::exchange(_confirmationPopup, nullptr)) {
        _gotoNewGame = question->result == ConfirmationResult::YES;
    }
}

void StateSettings::destroy() {
    StateLayoutUI::destroy();
    // Saved while the controllers still exist; they are released after it.
    varesk::GameStateManager::get_instance().save();
    _generalController.reset();
    _soundController.reset();
    _aboutContainer.reset();
    inPause() = false;
    GameController::get_instance().set_paused(false);
}

void StateSettings::tryToReset() {
    _confirmationPopup = std::make_shared<StateConfirmationPopup>(
        ConfirmationTitle::CONFIRM,
        "Are you sure you want to start a new game?\n\nAll your current game progress will be lost.",
        std::vector{ConfirmationResult::YES, ConfirmationResult::NO});
    openPopup(_confirmationPopup);
}

void StateSettings::startNewGame() {
    // Nothing is wiped until a difficulty is chosen.
    _nextState = std::make_shared<StateInitScenario>("MAIN", true);
    _exitForm = NEXT_AND_DESTROY;
}

}  // namespace currentGame
