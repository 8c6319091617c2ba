#include "currentGame/rewards/kinds/PremiumCurrencyReward.h"

#include "currentGame/gamestate/GameState.h"
#include "platform/core/Clock.h"

namespace currentGame {

void PremiumCurrencyReward::apply() {
    constexpr double REFILL_MILLISECONDS = 10 * 60 * 1000;
    GameState::current().timeNextDiamondRefillAvailable =
        static_cast<double>(platform::wallTime()) + REFILL_MILLISECONDS;
    credit("Direct Buy");
}

}  // namespace currentGame
