/*
 * Answers both time queries from a stored pair when the clock is virtual, and from the system
 * otherwise. Real run time is counted from the construction of the single instance, at the first
 * `get_instance`.
 */
#include "platform/core/Clock.h"

#include <ctime>

namespace platform {
namespace {

std::int64_t readMilliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    // Fractions are cut off: 2 s and 345,678,901 ns give 2345.
    return std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
}

}  // namespace

Clock::Clock() : _start(readMilliseconds(CLOCK_BOOTTIME)) {}

Clock& Clock::get_instance() {
    static Clock clock;
    return clock;
}

std::int64_t Clock::get_runTime() const {
    return _virtual ? _virtual->run : readMilliseconds(CLOCK_BOOTTIME) - _start;
}

std::int64_t Clock::get_wallTime() const {
    return _virtual ? _virtual->wall : readMilliseconds(CLOCK_REALTIME);
}

void Clock::makeVirtual(std::int64_t wallTime) {
    _virtual = Times{0, wallTime};
}

void Clock::advance(std::int64_t milliseconds) {
    // `value` throws on a real clock, so `makeVirtual` must come first.
    _virtual.value().run += milliseconds;
    shiftWallTime(milliseconds);
}

void Clock::shiftWallTime(std::int64_t milliseconds) {
    _virtual.value().wall += milliseconds;
}

}  // namespace platform
