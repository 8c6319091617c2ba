#pragma once

#include <string>
#include <vector>

#include "varesk/states/base/StateLayoutUI.h"

namespace currentGame {

enum class ConfirmationTitle { INFO, CONFIRM, VICTORY, RATE_US };

/// The answers offered, and the one given; `UNDEFINED` until a button is pressed.
enum class ConfirmationResult { YES, NO, CANCEL, OK, UNDEFINED };

/// The modal message window: a title picture, a message and some of four answer buttons. It pauses the game until it
/// is answered. An opener that needs the answer keeps the pop-up, and reads `result` when it is shown again.
class StateConfirmationPopup : public varesk::StateLayoutUI {
public:
    /// Another layout must hold "Title", "Message" and the four buttons too.
    StateConfirmationPopup(ConfirmationTitle title, std::string message, std::vector<ConfirmationResult> buttons,
                           std::string layoutPath = "ui/states/StateConfirmationPopup.xml");

    void init(const std::shared_ptr<platform::Sprite>& container) override;

    ConfirmationResult result = ConfirmationResult::UNDEFINED;

protected:
    /// Ends the pause and closes the pop-up at its next update.
    virtual void returnToLastScreen();
    virtual void onYesPressed() { answer(ConfirmationResult::YES); }
    virtual void onOkPressed() { answer(ConfirmationResult::OK); }
    virtual void onNoPressed() { answer(ConfirmationResult::NO); }
    virtual void onCancelPressed() { answer(ConfirmationResult::CANCEL); }

private:
    void answer(ConfirmationResult given);

    ConfirmationTitle _title;
    std::string _message;
    std::vector<ConfirmationResult> _buttons;
};

}  // namespace currentGame
