#pragma once

#include <cstdint>
#include <string>

/// Times as the player reads them: "mm:ss", with "hh:" in front from the first hour on.
namespace varesk::TimeUtil {

/// A countdown; a negative or unknown one reads "00:00".
std::string formatTime(double seconds);
/// The local time of day of a date, which is given in milliseconds since 1970.
std::string dateUTCToHHMMSS(std::int64_t date);

}  // namespace varesk::TimeUtil
