/*
 * Tracks the answer, then ends with a notice, after which this question closes too. A yes also
 * marks the game as rated and sends the player to the store page; a no leaves the mark as it was.
 */
#include "currentGame/states/popups/StateRateUsPopup.h"

#include "DEF.h"
#include "currentGame/gamestate/GameState.h"
#include "varesk/facades/AnalyticsFacade.h"
#include "varesk/facades/RatingsFacade.h"
#include "varesk/gamestate/GameStateManager.h"

namespace currentGame {

using varesk::AnalyticsFacade;

StateRateUsPopup::StateRateUsPopup()
    : StateChainedPopup(ConfirmationTitle::RATE_US,
                        "Great!  Would  you  write  a  positive  review  on  the  Store?\n"
                        "As  I'm  an  independent  developer  it  really  helps  me!") {
    AnalyticsFacade::get_instance().trackPageView("RatePopup");
}

void StateRateUsPopup::onYesPressed() {
    // Marked and saved before the store opens, so the mark is kept even if the game does not come
    // back to the front.
    GameState::current().alreadyRated = true;
    varesk::GameStateManager::get_instance().save();
    AnalyticsFacade::get_instance().trackPageView("Rate-Yes");
    varesk::RatingsFacade::get_instance().redirectToStore(DEF::APP_PACKAGE());
    endWithNotice(ConfirmationTitle::RATE_US, "Thank  you!\n\nI  appreciate  your  support.");
}

void StateRateUsPopup::onNoPressed() {
    AnalyticsFacade::get_instance().trackPageView("Rate-No");
    endWithNotice(ConfirmationTitle::RATE_US, "No  problem!\n\nEnjoy  the  game  and  please  tell  your  friends!");
}

}  // namespace currentGame
