#pragma once

#include <cstddef>
#include <functional>

#include "platform/core/CallbackList.h"
#include "platform/core/ScopedHandle.h"

namespace platform {

/// The work that happens between frames: services poll for their answers, timers fire, tweens step.
class Scheduler {
public:
    static Scheduler& get_instance();

    /// Runs the task once between any two frames, for as long as the handle lives.
    ScopedHandle everyFrame(std::function<void()> task) { return _tasks.add(std::move(task)); }

    /// Called by the main loop before each frame event. An error in one task is reported and the others still run.
    void advance();

    std::size_t get_taskCount() const { return _tasks.size(); }

private:
    CallbackList<std::function<void()>> _tasks;
};

}  // namespace platform
