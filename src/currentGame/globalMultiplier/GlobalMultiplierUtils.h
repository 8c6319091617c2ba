#pragma once

#include "currentGame/idle/UpgradeQuote.h"
#include "currentGame/idle/utils/IdleGenerator.h"
#include "currentGame/idle/utils/IdleUpgrator.h"
#include "platform/core/Singleton.h"

namespace currentGame {

/// The two curves of the prestige reset: what restart coins give, and what income it takes to earn them.
class GlobalMultiplierUtils {
public:
    static GlobalMultiplierUtils& get_instance() { return platform::singleton<GlobalMultiplierUtils>(); }
    static GlobalMultiplierUtils& getInstance() { return get_instance(); }
    static void reset() { platform::resetSingleton<GlobalMultiplierUtils>(); }

    /// The bonus on the player's income, as a fraction. It is 1 % even without coins.
    double getMultiplier(double restartCoins) const { return _bonus.getIncomeRate(restartCoins); }

    /// The further coins that a total income per real second earns.
    UpgradeQuote getMaxRestartCoinsFor(double coinsHeld, double income) const {
        return UpgradeQuote::mostWithin(_coinPrice, coinsHeld, income);
    }

private:
    IdleGenerator _bonus{0.01, 1.025, FunctionType::EXPONENTIAL, "MULTIPLIER"};
    IdleUpgrator _coinPrice{40000, 1.05, FunctionType::EXPONENTIAL};
};

}  // namespace currentGame
