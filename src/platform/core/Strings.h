#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Splits at every separator, without trimming; an empty text gives one empty piece.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view trim(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// These two change ASCII letters only.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

}  // namespace platform
