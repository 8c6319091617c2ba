#pragma once

#include <functional>

namespace platform::toolkit {

class Component;

/// What the handler of a click or a change is told.
struct UIEvent {
    Component& component;
};

using UIHandler = std::function<void(UIEvent&)>;

}  // namespace platform::toolkit
