/*
 * Builds a levelled timer on top of SimpleTimerComponent: the upgrade curve gives the length, and
 * the base class's progress is measured against quarter marks. The level queries change no length,
 * and they go through get_progress(), so they follow the wall clock even while the timer is
 * stopped.
 */
#include "currentGame/utils/ActionTimerComponent.h"

#include <algorithm>

#include "currentGame/idle/utils/IdleUtils.h"
#include "varesk/utils/RandomHelper.h"

namespace currentGame {

ActionTimerComponent::ActionTimerComponent(const varesk::CSVRow& row)
    : _upgrator{IdleUtils::parseFloatValue(row.get("ACTION_BASE")), IdleUtils::parseFloatValue(row.get("ACTION_MULT")),
                IdleUtils::parseFunctionType(row.get("ACTION_FUNC"))} {}

void ActionTimerComponent::start(double level) {
    SimpleTimerComponent::start(get_lengthFor(level));
}

void ActionTimerComponent::resume(bool human) {
    // Set first, because isDue() is false for a stopped timer and the grace would never be given.
    _started = true;
    // A never armed timer counts as due too. A grace longer than the length is cut to the length
    // at the next reading.
    if (isDue()) _actionTime = get_currentTime() + (human ? 3 : varesk::RandomHelper::real(20, 60));
}

void ActionTimerComponent::restartFrom(double savedDue, double length) {
    if (savedDue == NEVER_ARMED) return;
    _totalSeconds = length;
    _started = true;
    _actionTime = savedDue;
}

double ActionTimerComponent::get_longestLength(int highestLevel) const {
    double longest = 0;
    // Tries each level, so the curve need not rise steadily.
    for (int level = 0; level <= highestLevel; ++level) longest = std::max(longest, get_lengthFor(level));
    return longest;
}

int ActionTimerComponent::get_currentLevel() const {
    // Counts the marks at or below the progress, which needs upLevels in ascending order: 0.5
    // gives 2, and 1 gives 4.
    return static_cast<int>(std::ranges::upper_bound(upLevels, get_progress()) - upLevels.begin());
}

double ActionTimerComponent::get_secondsToNextLevel() const {
    const double progress = get_progress();
    for (const double mark : upLevels) {
        // With 100 seconds in all and a progress of 0.3, the next mark is 0.5 and 20 seconds
        // remain.
        if (mark > progress) return (mark - progress) * _totalSeconds;
    }
    return 0;
}

double ActionTimerComponent::get_secondsToPreviousLevel() const {
    const double progress = get_progress();
    for (const double mark : downLevels) {
        // A timer without a length reports progress 1 and a total of -1; the floor of 0 keeps the
        // result from going negative.
        if (mark < progress) return (progress - mark) * std::max(_totalSeconds, 0.0);
    }
    return 0;
}

}  // namespace currentGame
