#pragma once

#include <string>

#include "currentGame/idle/utils/Growth.h"

namespace currentGame {

/// An income curve over the levels of something that yields `generates`.
struct IdleGenerator {
    double baseIncomeRate;
    double incomeMultiplier;
    FunctionType incomeFunction;
    std::string generates;

    /// The income per game second at `level`.
    double getIncomeRate(double level) const { return growth(baseIncomeRate, incomeMultiplier, incomeFunction, level); }
};

}  // namespace currentGame
