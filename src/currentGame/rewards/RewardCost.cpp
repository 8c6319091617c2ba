/*
 * Prices a stretch of time in premium currency, with the amount held in a RewardCost as a double.
 */
#include "currentGame/rewards/RewardCost.h"

#include <cmath>

#include "currentGame/gamestate/GameState.h"
#include "platform/core/Numbers.h"

namespace currentGame {

int RewardCost::diamondsFromTime(double seconds, bool correctTime) {
    const double correction = correctTime ? GameState::current().get_settings().getTimeCorrectionMultiplier(false) : 1;
    // Rounding up makes 61 seconds cost 2 and 60 seconds cost 1, while 0 seconds cost 0.
    return platform::toInt(std::ceil(seconds * correction / 60));
}

RewardCost RewardCost::rewardCostFromTime(double seconds, bool correctTime) {
    return {RewardCostType::PREMIUM_CURRENCY, static_cast<double>(diamondsFromTime(seconds, correctTime))};
}

}  // namespace currentGame
