/*
 * Advances registered animatables by a common time step; it holds them through weak pointers, so
 * entries whose object is gone are skipped, and dropped at the next step.
 */
#include "varesk/skeletal/animation/WorldClock.h"

#include <algorithm>
#include <utility>

#include "platform/core/Clock.h"
#include "platform/core/Singleton.h"

namespace varesk::skeletal {

WorldClock& WorldClock::clock() {
    return platform::singleton<WorldClock>();
}

WorldClock::WorldClock() : _time(platform::runTime()) {}

void WorldClock::add(const std::shared_ptr<IAnimatable>& animatable) {
    if (animatable && !contains(animatable)) _animatableList->push_back(animatable);
}

void WorldClock::remove(const std::shared_ptr<IAnimatable>& animatable) {
    if (animatable) std::erase_if(*_animatableList, [&](const auto& entry) { return entry.lock() == animatable; });
}

bool WorldClock::contains(const std::shared_ptr<IAnimatable>& animatable) const {
    return animatable &&
           std::ranges::any_of(*_animatableList, [&](const auto& entry) { return entry.lock() == animatable; });
}

void WorldClock::clear() {
    // A walk under way in `advanceTime` keeps its old list, which emptying in place would cut
    // short.
    _animatableList = std::make_shared<List>();
}

int WorldClock::animCount() const {
    return static_cast<int>(
        std::ranges::count_if(*_animatableList, [](const auto& entry) { return !entry.expired(); }));
}

void WorldClock::advanceTime(double seconds) {
    // A negative value asks for the time since the last measurement: a difference of 250 gives
    // 0.25 seconds. Calls with a given time leave `_time` as it is.
    if (seconds < 0) {
        const std::int64_t before = std::exchange(_time, platform::runTime());
        seconds = static_cast<double>(_time - before) / 1000;
    }
    seconds *= _timeScale;

    // Listeners add, remove and clear during the walk, so it goes by position and holds both list and entry.
    const auto list = _animatableList;
    std::erase_if(*list, [](const auto& entry) { return entry.expired(); });
    // The size is read at every turn, so an entry added to this list during the walk is advanced
    // in the same walk.
    for (std::size_t index = 0; index < list->size(); ++index) {
        if (const auto animatable = (*list)[index].lock()) animatable->advanceTime(seconds);
    }
}

}  // namespace varesk::skeletal
