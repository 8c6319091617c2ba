/*
 * Fills the layout with the title picture, the message and the buttons offered, and pauses the
 * game from init on. A press goes through its handler to answer, which stores the result and calls
 * returnToLastScreen. That step lifts the pause and sets the exit; it stands apart from answer so
 * that a subclass can close the window without giving a result.
 */
#include "currentGame/states/popups/StateConfirmationPopup.h"

#include <algorithm>

#include "currentGame/gameController/GameController.h"
#include "platform/toolkit/controls/Button.h"
#include "platform/toolkit/controls/Image.h"
#include "platform/toolkit/controls/Text.h"

namespace currentGame {

namespace {

using namespace platform::toolkit;

/// In the order of `ConfirmationTitle`.
constexpr const char* TITLE_PICTURES[] = {"ui/img/EN/Info.png", "ui/img/EN/Confirm.png", "ui/img/EN/Victory.png",
                                          "ui/img/EN/RateUs.png"};

constexpr std::pair<const char*, ConfirmationResult> BUTTONS[] = {{"YesButton", ConfirmationResult::YES},
                                                                  {"OkButton", ConfirmationResult::OK},
                                                                  {"NoButton", ConfirmationResult::NO},
                                                                  {"CancelButton", ConfirmationResult::CANCEL}};

}  // namespace

StateConfirmationPopup::StateConfirmationPopup(ConfirmationTitle title, std::string message,
                                               std::vector<ConfirmationResult> buttons, std::string layoutPath)
    : StateLayoutUI(std::move(layoutPath), {{"YesButton", [this] { onYesPressed(); }},
                                            {"NoButton", [this] { onNoPressed(); }},
                                            {"CancelButton", [this] { onCancelPressed(); }},
                                            {"OkButton", [this] { onOkPressed(); }}}),
      _title(title),
      _message(std::move(message)),
      _buttons(std::move(buttons)) {}

void StateConfirmationPopup::init(const platform::SpritePtr& container) {
    StateLayoutUI::init(container);
    _uiView->require<Image>("Title").set_resource(TITLE_PICTURES[static_cast<int>(_title)]);
    Text& message = _uiView->require<Text>("Message");
    message.set_wrapLines(true);
    message.set_text(_message);
    // The layout holds all four buttons, so those not in _buttons are hidden: {YES, NO} hides
    // OkButton and CancelButton. An empty list would leave the player without a button to press.
    for (const auto& [id, offer] : BUTTONS) {
        _uiView->require<Button>(id).set_visible(std::ranges::count(_buttons, offer) > 0);
    }
    GameController::get_instance().set_paused(true);
}

// A subclass whose handlers do not come through here, such as the rating pop-ups, leaves result at
// UNDEFINED.
void StateConfirmationPopup::answer(ConfirmationResult given) {
    result = given;
    returnToLastScreen();
}

void StateConfirmationPopup::returnToLastScreen() {
    GameController::get_instance().set_paused(false);
    _exitForm = PREVIOUS;
}

}  // namespace currentGame
