#pragma once

#include <cstdint>

#include "platform/core/Clock.h"
#include "platform/display/Stage.h"

namespace currentGame {

/// Notices when the pointer has lain still for a while. Its owner updates it every frame.
class ActivityController {
public:
    explicit ActivityController(const platform::Stage& stage, std::int64_t inactivityMilliseconds = 3000)
        : _stage(stage), _inactivityTime(inactivityMilliseconds) {}

    void update() {
        if (pointer() != _lastPosition) _lastActivity = platform::runTime();
        _lastPosition = pointer();
    }

    bool get_isInactive() const { return platform::runTime() - _lastActivity > _inactivityTime; }

private:
    platform::Point pointer() const { return {_stage.get_mouseX(), _stage.get_mouseY()}; }

    const platform::Stage& _stage;
    std::int64_t _inactivityTime;
    platform::Point _lastPosition = pointer();
    std::int64_t _lastActivity = platform::runTime();
};

}  // namespace currentGame
