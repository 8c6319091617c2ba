/*
 * Turns seconds into whole milliseconds, then moves the clock before the scheduler catches up with
 * it.
 */
#include "support/VirtualTime.h"

#include "platform/core/Clock.h"
#include "platform/core/Numbers.h"
#include "platform/core/Scheduler.h"

void passSeconds(double seconds) {
    platform::Clock::get_instance().advance(platform::toInt<std::int64_t>(seconds * 1000 + 0.5));
    platform::Scheduler::get_instance().advance();
}
