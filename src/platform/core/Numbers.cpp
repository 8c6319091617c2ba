/*
 * Converts between text and doubles with std::from_chars and std::to_chars, which ignore the
 * locale, and handles blanks, signs, range errors and special values around them.
 */
#include "platform/core/Numbers.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>

namespace platform {

double parseLeadingNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    // from_chars would also accept "inf", "nan" and a second minus sign, so the first character
    // must be a digit or a point.
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '.')) return NOT_A_NUMBER;

    double value = NOT_A_NUMBER;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars leaves the value untouched when it is out of range, so it is still NaN here. The
    // exponent's sign picks the result: "1e-999" gives 0, "1e999" infinity.
    if (error == std::errc::result_out_of_range) {
        const std::string_view digits(text.data(), end);
        const bool tiny = digits.find("e-") != digits.npos || digits.find("E-") != digits.npos;
        value = tiny ? 0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

std::string numberToString(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero lands here too; to_chars would write it as "-0".
    if (value == 0) return "0";
    const double size = std::abs(value);
    const auto format = size >= 1e-6 && size < 1e21 ? std::chars_format::fixed : std::chars_format::scientific;
    std::array<char, 64> buffer{};
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format).ptr};
}

}  // namespace platform
