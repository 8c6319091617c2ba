#pragma once

#include <string_view>
#include <vector>

/// Readers of the values written in layouts and style rules. Each throws an Error that quotes a malformed value.
namespace platform::toolkit {

/// The trimmed, non-empty pieces between any of the `separators`.
std::vector<std::string_view> tokens(std::string_view text, std::string_view separators);

double parseNumber(std::string_view text);
bool parseBoolean(std::string_view text);
/// "#RRGGBB" or "0xRRGGBB"; "none" and "-1" give -1.
int parseColor(std::string_view text);

}  // namespace platform::toolkit
