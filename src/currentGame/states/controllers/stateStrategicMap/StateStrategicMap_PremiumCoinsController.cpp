/*
 * Shows the player's diamonds and answers the buy button with either the time left to wait or an
 * offer of more for a video.
 */
#include "currentGame/states/controllers/stateStrategicMap/StateStrategicMap_PremiumCoinsController.h"

#include "currentGame/gamestate/GameState.h"
#include "currentGame/rewards/DiamondRefill.h"
#include "currentGame/rewards/kinds/PremiumCurrencyReward.h"
#include "currentGame/states/campaign/StateStrategicMap.h"
#include "platform/core/Numbers.h"
#include "varesk/util/TimeUtil.h"

namespace currentGame {
namespace {

constexpr double DIAMONDS_PER_VIDEO = 15;

}  // namespace

StateStrategicMap_PremiumCoinsController::StateStrategicMap_PremiumCoinsController(StateStrategicMap& map)
    : StateStrategicMap_CoinsController(map, "PremiumCoinsContainerMc", "premiumCoins", 0) {
    // Called here because the base constructor cannot reach this class's get_coins.
    updateCoins();
}

std::string StateStrategicMap_PremiumCoinsController::get_coins() const {
    return platform::numberToString(GameState::current().premiumCoins);
}

void StateStrategicMap_PremiumCoinsController::onBuyCoins() {
    // In milliseconds, while formatTime is given seconds: 90000 becomes 90. Zero or less means
    // that the offer is open.
    const double wait = DiamondRefill::get_millisecondsLeft();
    if (wait > 0) {
        _state.showInfo("Available in\n" + varesk::TimeUtil::formatTime(wait / 1000) + "\n\nCome back later!");
        return;
    }
    // This only makes the offer; the counter's text changes with the next updateCoins.
    _state.offerReward(
        std::make_shared<PremiumCurrencyReward>(_state.get_player(), DIAMONDS_PER_VIDEO, RewardCost::REWARDED_VIDEO));
}

}  // namespace currentGame
