/*
 * Shows the reward's text, picture and price, then turns a tap into one outcome. Yes leads through
 * the reward's own check to the subclass's `pay`, no leads straight to `settle`, and `settle`
 * closes the pop-up and runs the callback it was given. The game is paused from `show` to
 * `destroy`.
 */
#include "currentGame/states/popups/StateSpendRewardPopup.h"

#include "currentGame/gameController/GameController.h"
#include "currentGame/rewards/Reward.h"
#include "platform/toolkit/containers/SpriteContainer.h"
#include "platform/toolkit/controls/Text.h"

namespace currentGame {

using namespace platform::toolkit;

// The base class is built before the members, so the description is read while `reward` still
// holds the object. It must not be null.
StateSpendRewardPopup::StateSpendRewardPopup(std::shared_ptr<Reward> reward, Outcome onGranted, Outcome onDeclined,
                                             Outcome onUnavailable)
    : StateConfirmationPopup(ConfirmationTitle::CONFIRM, reward->get_descriptionText(),
                             {ConfirmationResult::YES, ConfirmationResult::NO}, "ui/states/StateSpendRewardPopup.xml"),
      _reward(std::move(reward)),
      _onRewardGranted(std::move(onGranted)),
      _onRewardDeclined(std::move(onDeclined)),
      _onRewardUnavailable(std::move(onUnavailable)) {}

void StateSpendRewardPopup::init(const platform::SpritePtr& container) {
    StateConfirmationPopup::init(container);
    _uiView->require<SpriteContainer>("RewardImage").set_sprite(_reward->get_descriptionImage());
    _uiView->require<SpriteContainer>("CostImage").set_sprite(_reward->get_costImage());
    _uiView->require<Text>("CostMessage").set_text(_reward->get_costText());
}

void StateSpendRewardPopup::show() {
    StateConfirmationPopup::show();
    // A notice over this pop-up ends the pause when it closes.
    GameController::get_instance().set_paused(true);
}

void StateSpendRewardPopup::destroy() {
    // Whatever the callbacks captured is released here, even if something still holds the pop-up
    // itself.
    _onRewardGranted = _onRewardDeclined = _onRewardUnavailable = nullptr;
    _reward.reset();
    GameController::get_instance().set_paused(false);
    StateConfirmationPopup::destroy();
}

void StateSpendRewardPopup::onYesPressed() {
    if (_answered) return;
    // Checked at the tap, as the reward may have lapsed since the offer opened. In that case the
    // empty outcome closes the pop-up and no callback runs.
    if (_reward->canConsume()) {
        pay();
    } else {
        settle({});
    }
}

void StateSpendRewardPopup::onNoPressed() {
    if (!_answered) settle(_onRewardDeclined, ConfirmationResult::NO);
}

void StateSpendRewardPopup::settle(const Outcome& outcome, ConfirmationResult given) {
    _answered = true;
    result = given;
    // The pop-up only goes at its next update. Asking for that first means that a failing callback cannot leave it
    // on the screen with dead buttons.
    returnToLastScreen();
    if (outcome) outcome();
}

}  // namespace currentGame
