#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/core/Easing.h"
#include "platform/core/Scope.h"
#include "platform/core/Tweener.h"

namespace platform {

/// Describes a tween that has just been made by `tween()`. It runs until it completes, its target dies, or a newer
/// tween takes one of its properties; only the first of these runs the completion. The default curve is `expoOut`.
///
///     tween(panel, 0.5).alpha(0).y(-40).onComplete(_scope, [this] { close(); });
///     tween(_scope, 3).value(_shownMoney, loot).ease(ease::linear).onUpdate([this] { refresh(); });
template <class Target>
class Tween {
public:
    Tween(Target* target, std::shared_ptr<TweenState> state) : _target(target), _state(std::move(state)) {}

    Tween& x(double goal) { return property("x", &Target::get_x, &Target::set_x, goal); }
    Tween& y(double goal) { return property("y", &Target::get_y, &Target::set_y, goal); }
    Tween& scaleX(double goal) { return property("scaleX", &Target::get_scaleX, &Target::set_scaleX, goal); }
    Tween& scaleY(double goal) { return property("scaleY", &Target::get_scaleY, &Target::set_scaleY, goal); }
    Tween& scale(double goal) { return scaleX(goal).scaleY(goal); }
    Tween& rotation(double goal) { return property("rotation", &Target::get_rotation, &Target::set_rotation, goal); }

    /// Fading towards more than 0 shows the object at the start; fading to 0 hides it at the end.
    Tween& alpha(double goal) {
        _state->onRunning = [target = _target, goal](bool running) {
            if (running == (goal > 0)) target->set_visible(running);
        };
        return property("alpha", &Target::get_alpha, &Target::set_alpha, goal);
    }

    /// Any other number of the target, through its accessors. The name must be a literal.
    template <class Getter, class Setter>
    Tween& property(std::string_view name, Getter get, Setter set, double goal) {
        return add({_target, name, [target = _target, get] { return std::invoke(get, *target); },
                    [target = _target, set](double now) { std::invoke(set, *target, now); }, goal});
    }

    /// A plain number that lives as long as the target. `stopTweens(&number)` stops it.
    Tween& value(double& number, double goal) {
        return add({&number, "value", [&number] { return number; }, [&number](double now) { number = now; }, goal});
    }

    Tween& ease(Easing easing) { return with(_state->easing, easing); }
    Tween& delay(double seconds) { return with(_state->delay, seconds); }

    /// Without a scope, a callback may use only the target and what it holds itself.
    Tween& onUpdate(std::function<void()> call) { return with(_state->onUpdate, std::move(call)); }
    Tween& onUpdate(const Scope& owner, std::function<void()> call) { return onUpdate(owner.guard(std::move(call))); }
    Tween& onComplete(std::function<void()> call) { return with(_state->onComplete, std::move(call)); }
    Tween& onComplete(const Scope& owner, std::function<void()> call) {
        return onComplete(owner.guard(std::move(call)));
    }

private:
    template <class Field>
    Tween& with(Field& field, Field newValue) {
        field = std::move(newValue);
        return *this;
    }

    Tween& add(TweenState::Property added) {
        Tweener::get_instance().stop(added.object, added.name);
        _state->properties.push_back(std::move(added));
        return *this;
    }

    Target* _target;
    std::shared_ptr<TweenState> _state;
};

/// Tweens an object, which is held weakly.
template <class Target>
Tween<Target> tween(const std::shared_ptr<Target>& target, double seconds) {
    return {target.get(), Tweener::get_instance().add(target, seconds)};
}

/// Tweens plain numbers of the scope's owner.
inline Tween<const Scope> tween(const Scope& owner, double seconds) {
    return {&owner, Tweener::get_instance().add(owner.get_token(), seconds)};
}

/// Stops every tween of an object or a plain number where it is, without completions.
inline void stopTweens(const void* object) {
    Tweener::get_instance().stop(object);
}

}  // namespace platform
