#include "currentGame/utils/SimpleTimerComponent.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Clock.h"

namespace currentGame {

double SimpleTimerComponent::get_currentTime() {
    return static_cast<double>(platform::wallTime()) / 1000;
}

void SimpleTimerComponent::start(double seconds) {
    if (_started) return;
    _started = true;
    _totalSeconds = seconds;
    _actionTime = get_currentTime() + seconds;
}

void SimpleTimerComponent::reset() {
    _started = false;
    _actionTime = NEVER_ARMED;
}

double SimpleTimerComponent::dueMoment() const {
    // A timer that was never started has no length yet, and its due moment counts as past.
    if (const double latest = get_currentTime() + _totalSeconds; _totalSeconds >= 0 && _actionTime > latest) {
        _actionTime = latest;
    }
    return _actionTime;
}

bool SimpleTimerComponent::isDue() const {
    return _started && dueMoment() <= get_currentTime();
}

double SimpleTimerComponent::get_secondsLeft() const {
    return std::max(0.0, dueMoment() - get_currentTime());
}

double SimpleTimerComponent::get_progress() const {
    // At most the length is left, but the moment held there may round to a little more.
    return _totalSeconds > 0 ? std::max(0.0, 1 - get_secondsLeft() / _totalSeconds) : 1;
}

double SimpleTimerComponent::set_progress(double progress) {
    _actionTime = get_currentTime() + _totalSeconds * (1 - progress);
    // Seconds since 1970 are coarse enough as reals to round a quarter mark down to the level below it.
    if (get_progress() < progress) _actionTime = std::nextafter(_actionTime, 0.0);
    return progress;
}

}  // namespace currentGame
