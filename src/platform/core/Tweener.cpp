/*
 * Moves numbers towards their goals by the run clock. add() lists a state stamped with the current
 * time, the caller fills in its properties and callbacks, and advance() steps it until it is over.
 * Ending a tween only marks it or lets its target expire; removal waits until the stepping loop is
 * done, so callbacks can stop tweens without shifting the list under that loop.
 */
#include "platform/core/Tweener.h"

#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Singleton.h"

namespace platform {
namespace {

bool isOver(const TweenState& tween) {
    return tween.stopped || tween.target.expired();
}

void start(TweenState& tween) {
    tween.started = true;
    // Start values are read once the delay has passed, so changes made to the target while it
    // waits are taken into account.
    for (auto& property : tween.properties) property.from = property.get();
    if (tween.onRunning) tween.onRunning(true);
}

void step(TweenState& tween, std::int64_t now) {
    // Times are in milliseconds, durations in seconds: a tween made at 1000 with a delay of 0.5
    // has run for 0.5 seconds at 2000.
    const double elapsed = static_cast<double>(now - tween.createdAt) / 1000 - tween.delay;
    if (elapsed < 0) return;
    if (!tween.started) start(tween);

    // The negated comparison also ends a tween whose duration is NaN, and a duration of 0 never
    // reaches the division below. A finished tween skips the easing, so it lands exactly on its
    // goal.
    const bool finished = !(elapsed < tween.seconds);
    const double share = finished ? 1 : tween.easing(elapsed / tween.seconds);
    // Setters and callbacks may stop the tween or release its target, hence the repeated checks.
    for (const auto& property : tween.properties) {
        if (!isOver(tween)) property.set(std::lerp(property.from, property.goal, share));
    }
    if (tween.onUpdate && !isOver(tween)) tween.onUpdate();
    if (!finished || isOver(tween)) return;

    // Marked before the callbacks, so a completion that throws is not run again in the next frame.
    tween.stopped = true;
    if (tween.onRunning) tween.onRunning(false);
    if (tween.onComplete) tween.onComplete();
}

}  // namespace

Tweener& Tweener::get_instance() {
    return singleton<Tweener>();
}

std::shared_ptr<TweenState> Tweener::add(std::weak_ptr<const void> target, double seconds) {
    auto tween = std::make_shared<TweenState>();
    tween->target = std::move(target);
    tween->createdAt = runTime();
    tween->seconds = seconds;
    return _tweens.emplace_back(std::move(tween));
}

void Tweener::stop(const void* object, std::string_view name) {
    for (const auto& tween : _tweens) {
        for (const auto& property : tween->properties) {
            // An empty name matches any property of the object. One match stops the whole tween,
            // including its properties on other objects.
            if (property.object == object && (name.empty() || property.name == name)) tween->stopped = true;
        }
    }
}

void Tweener::advance() {
    const std::int64_t now = runTime();
    const std::size_t count = _tweens.size();  // Tweens made by a callback wait for the next frame.
    for (std::size_t index = 0; index < count; ++index) {
        // Holds its own reference, because a callback that adds a tween may make the vector move
        // its elements.
        const auto tween = _tweens[index];
        if (!isOver(*tween)) runGuarded([&] { step(*tween, now); });
    }

    // Released one at a time, outside the list: what a callback has captured may use the tweener as it dies.
    for (std::size_t index = 0; index < _tweens.size();) {
        if (isOver(*_tweens[index])) {
            const auto released = std::move(_tweens[index]);
            _tweens.erase(_tweens.begin() + static_cast<std::ptrdiff_t>(index));
        } else {
            ++index;
        }
    }
}

}  // namespace platform
