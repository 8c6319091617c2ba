#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/core/ScopedHandle.h"

namespace platform {

/// The lifetime of an object's callbacks. Listeners kept in it, and tweens and delayed calls tied to it, end when it
/// is cleared or destroyed, so a callback may capture the owner's `this`. Declare it as the owner's last member.
///
///     _scope += button->addEventListener(MouseEvent::CLICK, [this] { buy(); });
///     delayedCall(_scope, 3, [this] { attack(); });
class Scope {
public:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    void operator+=(ScopedHandle handle) { _handles.push_back(std::move(handle)); }

    /// Ends everything tied to the scope so far. The scope can be used again afterwards.
    void clear() {
        _token.reset();
        std::exchange(_handles, {});
    }

    /// Expires at the next `clear()`.
    std::weak_ptr<const void> get_token() const {
        if (!_token) _token = std::make_shared<char>();
        return _token;
    }

    /// Wraps a callback that is handed to someone who may outlive the owner: it does nothing once the scope has ended.
    template <class Callback>
    auto guard(Callback callback) const {
        return [token = get_token(), callback = std::move(callback)](auto&&... arguments) {
            if (!token.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

private:
    std::vector<ScopedHandle> _handles;
    mutable std::shared_ptr<const void> _token;
};

}  // namespace platform
