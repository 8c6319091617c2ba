/*
 * Splits dotted text into digit strings stripped of leading zeros, a form that the ordering relies
 * on when it ranks two versions from the left until a part differs.
 */
#include "platform/storage/Version.h"

#include <algorithm>

namespace platform {

std::optional<Version> Version::parse(std::string_view text) {
    Version version;
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(text.find('.', start), text.size());
        const std::string_view part = text.substr(start, end - start);
        if (part.empty() || !std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; })) {
            return std::nullopt;
        }
        // A part of zeros only has no significant digit, so the clamp from npos to the size leaves
        // an empty string: "1.00.7" is kept as "1", "" and "7".
        const std::size_t firstSignificant = std::min(part.find_first_not_of('0'), part.size());
        version._parts.emplace_back(part.substr(firstSignificant));
        if (end == text.size()) return version;
        start = end + 1;
    }
}

std::strong_ordering Version::operator<=>(const Version& other) const {
    // Has to be empty, as that is what parsing makes of "0"; a "0" here would rank as longer than
    // a parsed zero.
    static const std::string zero;
    for (std::size_t at = 0; at < std::max(_parts.size(), other._parts.size()); ++at) {
        const std::string& mine = at < _parts.size() ? _parts[at] : zero;
        const std::string& theirs = at < other._parts.size() ? other._parts[at] : zero;
        // Without leading zeros, the longer number is the larger, and numbers of one length compare as their digits.
        if (const auto order = mine.size() <=> theirs.size(); order != 0) return order;
        if (const int order = mine.compare(theirs); order != 0) return order <=> 0;
    }
    return std::strong_ordering::equal;
}

}  // namespace platform
