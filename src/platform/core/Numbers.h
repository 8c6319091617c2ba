#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace platform {

inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

/// The one way from a real to a whole number: cuts toward zero, gives 0 for NaN and saturates at the type's limits.
template <class Integer = int>
constexpr Integer toInt(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

/// The nearest whole number, halves going up (-2.5 gives -2).
inline int roundToInt(double value) {
    return toInt(std::floor(value + 0.5));
}

/// The decimal number with which the text begins, after white space; NaN when it begins with none.
double parseLeadingNumber(std::string_view text);

/// The shortest text that reads back as the value: "1", "0.6", "1e+21", "NaN", "Infinity".
std::string numberToString(double value);

}  // namespace platform
