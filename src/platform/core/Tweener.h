#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Easing.h"

namespace platform {

/// One running tween. It is described through `Tween` and stepped by `Tweener`.
struct TweenState {
    /// An animated number, known by its object and name so that a newer tween of it can replace this one.
    struct Property {
        const void* object;
        std::string_view name;
        std::function<double()> get;
        std::function<void(double)> set;
        double goal;
        double from = 0;
    };

    std::weak_ptr<const void> target;
    std::int64_t createdAt = 0;
    double seconds = 0;
    double delay = 0;
    Easing easing = ease::expoOut;
    std::vector<Property> properties;
    /// Told `true` at the start and `false` at the end, before the completion.
    std::function<void(bool)> onRunning;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    bool started = false;
    bool stopped = false;
};

/// Steps all tweens by the run clock, in the order of their creation, and drops those whose target is gone.
class Tweener {
public:
    static Tweener& get_instance();

    std::shared_ptr<TweenState> add(std::weak_ptr<const void> target, double seconds);
    /// Stops the tweens of one property of the object, or of all when the name is empty. No completion runs.
    void stop(const void* object, std::string_view name = {});
    void advance();

    std::size_t get_count() const { return _tweens.size(); }

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace platform
