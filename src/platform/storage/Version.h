#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A program's version as the build gives it: whole numbers joined by dots. Versions compare part by part as numbers,
/// so 0.2.10 is later than 0.2.9, and a part that one of them lacks counts as 0, so 1.2 is 1.2.0.
class Version {
public:
    /// Nothing when the text is no such version: an empty part, a sign, a space or any letter makes it none.
    static std::optional<Version> parse(std::string_view text);

    std::strong_ordering operator<=>(const Version& other) const;
    bool operator==(const Version& other) const { return (*this <=> other) == 0; }

private:
    /// Each part's digits without leading zeros, so that a part of any length compares without overflow.
    std::vector<std::string> _parts;
};

}  // namespace platform
