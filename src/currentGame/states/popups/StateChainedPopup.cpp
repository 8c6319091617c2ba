/*
 * An answer handler queues the follow-up through continueWith, which also raises a flag. The next
 * show, reached once the follow-up has closed, takes the flag down and closes this question as
 * well.
 */
#include "currentGame/states/popups/StateChainedPopup.h"

namespace currentGame {

StateChainedPopup::StateChainedPopup(ConfirmationTitle title, std::string question)
    : StateConfirmationPopup(title, std::move(question), {ConfirmationResult::YES, ConfirmationResult::NO}) {}

void StateChainedPopup::show() {
    StateConfirmationPopup::show();
    // On the first show the flag is still false, so the question stays open.
    if (std::exchange(_comingFromPopup, false)) returnToLastScreen();
}

void StateChainedPopup::continueWith(std::shared_ptr<varesk::State> popup, int exitForm) {
    set_nextState(std::move(popup));
    set_exitForm(exitForm);
    _comingFromPopup = true;
}

void StateChainedPopup::endWithNotice(ConfirmationTitle title, std::string message) {
    continueWith(
        std::make_shared<StateConfirmationPopup>(title, std::move(message), std::vector{ConfirmationResult::OK}),
        NEXT_WITHOUT_HIDE);
}

}  // namespace currentGame
