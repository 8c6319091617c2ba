/*
 * One-shot calls are tweens without properties that only complete; repeating calls are frame tasks
 * that compare run times in milliseconds.
 */
#include "platform/core/Timer.h"

#include <memory>

#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Tween.h"

namespace platform {

void delayedCall(const Scope& owner, double seconds, std::function<void()> call) {
    tween(owner, seconds).onComplete(std::move(call));
}

ScopedHandle startTimeout(double seconds, std::function<void()> call) {
    auto owner = std::make_shared<Scope>();
    delayedCall(*owner, seconds, std::move(call));
    // The canceller holds the scope that the tween watches as its target. Without this copy the
    // scope would die on return and the call would never come.
    return ScopedHandle([owner] { owner->clear(); });
}

ScopedHandle startInterval(double seconds, std::function<void()> call) {
    return Scheduler::get_instance().everyFrame([seconds, call = std::move(call), last = runTime()]() mutable {
        if (static_cast<double>(runTime() - last) < seconds * 1000) return;
        // Counts from now, not from the missed due time, so with a period of 1 second a stall of
        // 3.5 seconds leads to one call and then a full second's wait.
        last = runTime();
        call();
    });
}

}  // namespace platform
