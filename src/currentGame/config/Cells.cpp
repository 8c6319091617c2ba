/*
 * Turns the text of table cells into numbers and lists, leaning on the platform helpers for
 * splitting and parsing.
 */
#include "currentGame/config/Cells.h"

#include <cstdlib>

#include "platform/core/Numbers.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Strings.h"

namespace currentGame::cells {

// Hexadecimal applies only if "0x" comes right after blanks and a sign: " -0x1F" gives -31, while
// "10x" is read as decimal 10.
int wholeNumber(std::string_view text) {
    const std::string digits(text);
    // The base is named, because left to itself the library would read "010" as octal.
    const int base = platform::toLower(digits).find("0x") == digits.find_first_not_of(" \t+-") ? 16 : 10;
    return platform::toInt(static_cast<double>(std::strtoll(digits.c_str(), nullptr, base)));
}

double real(std::string_view text) {
    return platform::parseLeadingNumber(text);
}

std::vector<std::string> list(std::string_view text) {
    return platform::split(text, ',');
}

std::vector<std::pair<std::string, int>> counts(std::string_view text) {
    platform::OrderedMap<int> entries;
    for (const std::string& piece : list(text)) {
        const std::vector<std::string> halves = platform::split(piece, ':');
        // A piece without a colon has one half, hence the size check; anything after a second
        // colon is ignored, so "ROCK:1:5" counts 1.
        entries.set(halves[0], halves.size() > 1 ? wholeNumber(halves[1]) : 0);
    }
    return {entries.begin(), entries.end()};
}

}  // namespace currentGame::cells
