/*
 * Formats a count of seconds as a clock reading, and a date by first reducing it to seconds since
 * local midnight.
 */
#include "varesk/util/TimeUtil.h"

#include <algorithm>
#include <ctime>

#include <fmt/format.h>

#include "platform/core/Numbers.h"

namespace varesk::TimeUtil {

std::string formatTime(double seconds) {
    const auto whole = std::max<std::int64_t>(0, platform::toInt<std::int64_t>(seconds));
    if (whole < 3600) return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

std::string dateUTCToHHMMSS(std::int64_t date) {
    const std::time_t seconds = date / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    // Before one in the morning the hour is left out: 00:30:05 reads "30:05".
    return formatTime(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

}  // namespace varesk::TimeUtil
