/*
 * Takes the diamonds first and reports the grant second, so that a callback which saves the game
 * already sees the reduced balance.
 */
#include "currentGame/states/popups/StateSpendPremiumCurrencyPopup.h"

#include "currentGame/gamestate/GameState.h"
#include "currentGame/rewards/Reward.h"
#include "platform/core/Numbers.h"
#include "varesk/facades/AnalyticsFacade.h"

namespace currentGame {

void StateSpendPremiumCurrencyPopup::pay() {
    double& diamonds = GameState::current().premiumCoins;
    // An exact match is enough: 20 diamonds pay a price of 20. Returning without `settle` leaves
    // the buttons working.
    if (_amount > diamonds) {
        openPopup(std::make_shared<StateConfirmationPopup>(ConfirmationTitle::INFO, "Insufficient Diamonds!",
                                                           std::vector{ConfirmationResult::OK}));
        return;
    }
    varesk::AnalyticsFacade::get_instance().trackCurrencyChange(-platform::toInt(_amount),
                                                                "Spend " + _reward->get_id());
    diamonds -= _amount;
    settle(_onRewardGranted);
}

}  // namespace currentGame
