#include "currentGame/rewards/kinds/PremiumCurrencyReward.h"

#include "DEF.h"
#include "currentGame/gamestate/GameState.h"
#include "platform/core/Clock.h"

namespace currentGame {

void PremiumCurrencyReward::apply() {
    GameState::current().timeNextDiamondRefillAvailable =
        static_cast<double>(platform::wallTime()) + DEF::DIAMONDS_PURCHASE_TIME_GAP;
    credit("Direct Buy");
}

}  // namespace currentGame
