#pragma once

#include <string>

namespace currentGame {

class IdleProduct;

/// "$ 1.234 K".
std::string moneyText(double amount);
/// "x12", for a level or a number of units.
std::string countText(double count);
/// "7.5 %" for 0.075, with at most two decimals.
std::string chanceText(double fraction);
/// How long the player waits for one unit, in real seconds.
double realBuildTime(const IdleProduct& product);

}  // namespace currentGame
