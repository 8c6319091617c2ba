#include "platform/core/EventDispatcher.h"

#include <vector>

namespace platform {
namespace {

int liveListeners = 0;

/// Rides along with a listener to keep the count of the living.
struct Census {
    Census() { ++liveListeners; }
    Census(const Census&) : Census() {}
    ~Census() { --liveListeners; }
};

}  // namespace

ScopedHandle EventDispatcher::listen(std::string_view type, std::function<void(const Event&)> listener) {
    auto counted = [listener = std::move(listener), census = Census()](const Event& event) { listener(event); };
    ScopedHandle handle = _listeners.add({std::string(type), std::move(counted)});
    onListenerAdded(type);
    return handle;
}

void EventDispatcher::dispatchEvent(const Event& event) {
    // The path is fixed and held beforehand: a listener may take any of it apart, this dispatcher included.
    std::vector<std::shared_ptr<EventDispatcher>> ancestors;
    if (event.bubbles) {
        for (auto next = get_bubbleParent(); next; next = next->get_bubbleParent()) ancestors.push_back(next);
    }
    event.target = this;
    event._stopped = false;
    notify(event);
    for (const auto& ancestor : ancestors) {
        if (event._stopped) break;
        ancestor->notify(event);
    }
}

void EventDispatcher::notify(const Event& event) {
    _listeners.forEach([this, &event](const Registration& registration) {
        if (registration.type != event.type) return;
        event.currentTarget = this;
        registration.listener(event);
    });
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return _listeners.any([type](const Registration& registration) { return registration.type == type; });
}

int EventDispatcher::get_liveListenerCount() {
    return liveListeners;
}

}  // namespace platform
