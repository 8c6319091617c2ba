#pragma once

#include <numbers>
#include <span>
#include <string>

/// Texts and small conversions of numbers.
namespace varesk::NumberUtil {

inline constexpr double TWO_PI = 2 * std::numbers::pi;

/// An amount with its magnitude's suffix, such as "1.234 K" or "5.00 "; "lots" beyond the last suffix.
std::string simplifyBigNumber(double value, bool twoDecimals = false);
/// 1234567 gives "1.234.567".
std::string dottedInt(int number);
std::string leadingZeroes(int number, int width = 5);
/// The same angle in [-pi, pi).
double normalizeRadians(double angle);
double normalizeRadiansToDegrees(double angle);
/// Draws once and gives the index of the first cumulative threshold that reaches the draw, or 0.
int weightedArrayToInt(std::span<const double> thresholds);

}  // namespace varesk::NumberUtil
