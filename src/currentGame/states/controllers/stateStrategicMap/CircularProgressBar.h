#pragma once

#include "platform/display/MovieClip.h"

namespace platform {
class TextField;
}

namespace currentGame {

class ActionTimerComponent;

/// An organization timer as a ring, around the time to its next level and the battle bonus that it gives now.
class CircularProgressBar {
public:
    CircularProgressBar();

    const platform::MovieClipPtr& get_view() const { return _view; }

    /// With `done` the ring is full and reads "DONE"; the bonus still follows the timer.
    void update(const ActionTimerComponent& timer, bool done = false);

private:
    platform::MovieClipPtr _view, _bar, _organizationText;
    std::shared_ptr<platform::TextField> _timerText;
};

}  // namespace currentGame
