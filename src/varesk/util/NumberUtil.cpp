/*
 * Turns numbers into display text, brings angles into one turn and picks an index by weighted
 * chance; the functions are stateless apart from the random draw.
 */
#include "varesk/util/NumberUtil.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/Numbers.h"
#include "platform/core/Random.h"

namespace varesk::NumberUtil {

std::string simplifyBigNumber(double value, bool twoDecimals) {
    static constexpr std::array suffixes{"", "K", "M", "B", "T", "Qa", "Qi", "Sx", "Sp", "Oc"};
    // A hair below the true factor, so that an exact power of 1000 stays in the lower group.
    constexpr double LOG10_OF_E = 0.4342944819032517;

    // Values up to 1, zero and negatives among them, skip the logarithm. 1234567 has a logarithm
    // of 6.09, cut to 6, so group 2 gives "1.235 M".
    const int group = value > 1 ? platform::toInt(std::log(value) * LOG10_OF_E) / 3 : 0;
    if (group >= std::ssize(suffixes)) return "lots";
    return fmt::format("{:.{}f} {}", value / std::pow(1000.0, group), twoDecimals ? 2 : 3, suffixes[group]);
}

std::string dottedInt(int number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Going from the right keeps the positions still to come valid; the bound stops -123456 from
    // becoming "-.123.456".
    for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(at, 1, '.');
    return text;
}

std::string leadingZeroes(int number, int width) {
    return fmt::format("{:0{}}", number, width);
}

double normalizeRadians(double angle) {
    angle = std::fmod(angle, TWO_PI);
    // fmod leaves less than one full turn either way, so one correction is enough.
    if (angle >= std::numbers::pi) return angle - TWO_PI;
    return angle < -std::numbers::pi ? angle + TWO_PI : angle;
}

double normalizeRadiansToDegrees(double angle) {
    return normalizeRadians(angle) * 180 / std::numbers::pi;
}

int weightedArrayToInt(std::span<const double> thresholds) {
    const double draw = platform::random();
    for (int index = 0; index < std::ssize(thresholds); ++index) {
        if (draw <= thresholds[index]) return index;
    }
    return 0;
}

}  // namespace varesk::NumberUtil
