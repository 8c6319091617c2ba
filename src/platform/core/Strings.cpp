/*
 * Byte-wise text helpers that return new strings, except trim(), whose view points into the
 * caller's text and must not outlive it.
 */
#include "platform/core/Strings.h"

#include <fmt/format.h>

namespace platform {
namespace {

std::string shiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& letter : result) {
        // Bytes outside the 26 letters, UTF-8 sequences included, pass unchanged. Going from 'A'
        // to 'a', 'C' becomes 67 - 65 + 97 = 99, which is 'c'.
        if (letter >= fromA && letter < fromA + 26) letter = static_cast<char>(letter - fromA + toA);
    }
    return result;
}

}  // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // The text shrinks past each separator, so "a,,b" gives "a", "" and "b", and a trailing
    // separator gives an empty last piece.
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty search text would match at 0 forever, so it leaves the text as it is. Inserted text
    // is not searched again: "a" to "aa" turns "aba" into "aabaa".
    for (auto at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string toLower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string toUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

}  // namespace platform
