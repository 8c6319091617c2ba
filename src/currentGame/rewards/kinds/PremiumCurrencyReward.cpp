/*
 * Starts the refill wait first, then credits the diamonds labelled "Direct Buy".
 */
#include "currentGame/rewards/kinds/PremiumCurrencyReward.h"

#include "currentGame/rewards/DiamondRefill.h"

namespace currentGame {

void PremiumCurrencyReward::apply() {
    DiamondRefill::begin();
    credit("Direct Buy");
}

}  // namespace currentGame
