/*
 * Splits and converts the text of style values strictly: a value that does not fit as a whole
 * throws instead of being read in part.
 */
#include "platform/toolkit/style/Values.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/Error.h"
#include "platform/core/Strings.h"

namespace platform::toolkit {

namespace {

template <class Number, class... Base>
bool readWhole(std::string_view text, Number& number, Base... base) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number, base...);
    // Reading must stop exactly at the end, so "12px" fails although its start is a number.
    return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

// The pieces are views into the text, which has to outlive them.
std::vector<std::string_view> tokens(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // When no separator is left the search gives npos, which is cut to the end of the text.
        const auto end = std::min(text.find_first_of(separators, start), text.size());
        if (const auto piece = trim(text.substr(start, end - start)); !piece.empty()) pieces.push_back(piece);
        start = end + 1;
    }
    return pieces;
}

double parseNumber(std::string_view text) {
    double number = 0;
    // The conversion also accepts "inf" and "nan", hence the test for a finite number.
    if (!readWhole(trim(text), number) || !std::isfinite(number)) {
        throw Error("\"{}\" is not a number", text);
    }
    return number;
}

bool parseBoolean(std::string_view text) {
    if (text != "true" && text != "false") throw Error("\"{}\" is neither true nor false", text);
    return text == "true";
}

int parseColor(std::string_view text) {
    if (text == "none" || text == "-1") return -1;
    const std::size_t prefix = text.starts_with('#') ? 1 : text.starts_with("0x") ? 2 : 0;
    unsigned color = 0;
    // A prefix and exactly six hexadecimal digits are required: "#FFF1CC" passes, "FFF1CC" and
    // "#FFF" do not. The prefix is cut off because the conversion does not accept it.
    if (prefix == 0 || text.size() != prefix + 6 || !readWhole(text.substr(prefix), color, 16)) {
        throw Error("\"{}\" is not a colour", text);
    }
    return static_cast<int>(color);
}

}  // namespace platform::toolkit
