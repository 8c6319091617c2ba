/*
 * Buys steps greedily while the running total stays below the budget: at prices 10 and 20, a
 * budget of 30 buys only one.
 */
#include "currentGame/idle/UpgradeQuote.h"

#include "currentGame/idle/utils/IdleUpgrator.h"

namespace currentGame {

UpgradeQuote UpgradeQuote::mostWithin(const IdleUpgrator& curve, double level, double budget) {
    UpgradeQuote quote;
    while (quote.quantity < MAX_QUANTITY) {
        const double total = quote.cost + curve.getUpgradeCost(level + quote.quantity);
        if (!(total < budget)) break;  // Also ends on NaN.
        quote = {total, quote.quantity + 1};
    }
    return quote;
}

}  // namespace currentGame
