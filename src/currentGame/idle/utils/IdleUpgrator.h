#pragma once

#include "currentGame/idle/utils/Growth.h"

namespace currentGame {

/// A price curve over the levels of something that is upgraded.
struct IdleUpgrator {
    double baseCost;
    double costMultiplier;
    FunctionType costFunction;

    /// The price of going from `level` to the next one.
    double getUpgradeCost(double level) const { return growth(baseCost, costMultiplier, costFunction, level); }
};

}  // namespace currentGame
