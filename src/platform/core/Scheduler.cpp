/*
 * Runs the frame tasks and then the tweens, so a tween made by a task is already visited in the
 * same pass.
 */
#include "platform/core/Scheduler.h"

#include "platform/core/Error.h"
#include "platform/core/Singleton.h"
#include "platform/core/Tweener.h"

namespace platform {

Scheduler& Scheduler::get_instance() {
    return singleton<Scheduler>();
}

void Scheduler::advance() {
    _tasks.forEach([](const std::function<void()>& task) { runGuarded(task); });
    Tweener::get_instance().advance();
}

}  // namespace platform
