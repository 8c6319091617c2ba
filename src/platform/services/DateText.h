#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <string>

namespace platform {

enum class TimeZone { LOCAL, UTC };

/// A wall time, in milliseconds since 1970, written by a `strftime` pattern.
inline std::string dateText(std::int64_t wallTime, const char* pattern, TimeZone zone = TimeZone::LOCAL) {
    const std::time_t seconds = wallTime / 1000;
    std::tm parts{};
    (zone == TimeZone::UTC ? gmtime_r : localtime_r)(&seconds, &parts);
    std::array<char, 64> text{};
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &parts)};
}

}  // namespace platform
