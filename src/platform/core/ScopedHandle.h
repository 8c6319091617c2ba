#pragma once

#include <functional>
#include <utility>

namespace platform {

/// Owns one registration (a listener, a request, a frame task) and cancels it when destroyed. The canceller holds
/// its source weakly, because either side may die first.
class [[nodiscard]] ScopedHandle {
public:
    ScopedHandle() = default;
    explicit ScopedHandle(std::function<void()> cancel) : _cancel(std::move(cancel)) {}
    ScopedHandle(ScopedHandle&& other) noexcept : _cancel(std::exchange(other._cancel, nullptr)) {}
    // By value, so the replaced registration is cancelled along with the parameter.
    ScopedHandle& operator=(ScopedHandle other) noexcept {
        _cancel.swap(other._cancel);
        return *this;
    }
    ~ScopedHandle() { reset(); }

    void reset() {
        if (auto cancel = std::exchange(_cancel, nullptr)) cancel();
    }
    explicit operator bool() const { return static_cast<bool>(_cancel); }

private:
    std::function<void()> _cancel;
};

}  // namespace platform
