#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/CallbackList.h"
#include "platform/core/Event.h"
#include "platform/core/ScopedHandle.h"

namespace platform {

/// Sends events, synchronously, to the listeners of their type in the order in which they were added. A listener may
/// add or remove listeners, itself included, and may release the dispatcher.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher() = default;

    /// Listens for as long as the handle lives. The listener takes `const EventClass&`, or nothing:
    ///
    ///     _scope += engine.addEventListener<IdleEvent>(IdleEvent::EVENT_NEW_UNIT, [this](const IdleEvent& event) {});
    template <class EventClass = Event, class Listener>
    ScopedHandle addEventListener(std::string_view type, Listener listener) {
        return listen(type, [listener = std::move(listener)](const Event& event) mutable {
            if constexpr (std::is_invocable_v<Listener&>) {
                listener();
            } else {
                listener(dynamic_cast<const EventClass&>(event));
            }
        });
    }

    void dispatchEvent(const Event& event);
    bool hasEventListener(std::string_view type) const;

    /// Listeners alive in the whole process; a figure that keeps growing is a leak.
    static int get_liveListenerCount();

protected:
    /// Where a bubbling event goes next.
    virtual std::shared_ptr<EventDispatcher> get_bubbleParent() const { return nullptr; }
    /// Called once a listener of `type` is in place.
    virtual void onListenerAdded(std::string_view /*type*/) {}

private:
    struct Registration {
        std::string type;
        std::function<void(const Event&)> listener;
    };

    ScopedHandle listen(std::string_view type, std::function<void(const Event&)> listener);
    void notify(const Event& event);

    CallbackList<Registration> _listeners;
};

}  // namespace platform
