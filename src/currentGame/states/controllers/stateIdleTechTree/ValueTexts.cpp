/*
 * Formats amounts, counts and chances for display, and converts a product's build time with the
 * current game's time multiplier.
 */
#include "currentGame/states/controllers/stateIdleTechTree/ValueTexts.h"

#include <fmt/format.h>
#include <cmath>

#include "currentGame/gamestate/GameState.h"
#include "currentGame/idle/IdleProduct.h"
#include "platform/core/Numbers.h"
#include "varesk/util/NumberUtil.h"

namespace currentGame {

std::string moneyText(double amount) {
    return "$ " + varesk::NumberUtil::simplifyBigNumber(amount);
}

std::string countText(double count) {
    return fmt::format("x{}", platform::toInt(count));
}

// Rounding in hundredths of a percent limits the decimals: 0.12346 becomes 1234.6, then 1235, and
// reads "12.35 %".
std::string chanceText(double fraction) {
    return platform::numberToString(std::round(fraction * 10'000) / 100) + " %";
}

double realBuildTime(const IdleProduct& product) {
    return product.buildTime * GameState::current().get_settings().getTimeCorrectionMultiplier(false);
}

}  // namespace currentGame
