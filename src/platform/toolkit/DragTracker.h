#pragma once

#include <functional>

#include "platform/core/Geometry.h"
#include "platform/core/Scope.h"

namespace platform::toolkit {

class Component;

/// Follows the pointer from a press on an enabled component to its release, wherever that happens.
/// Points are in the component's coordinates.
class DragTracker {
public:
    struct Callbacks {
        std::function<void(Point)> onPress, onMove;
        std::function<void()> onRelease = [] {};
    };

    DragTracker(Component& component, Callbacks callbacks);

private:
    void begin(Point stagePoint);
    void end();

    Component& _component;
    Callbacks _callbacks;
    ScopedHandle _press;
    Scope _drag;
};

}  // namespace platform::toolkit
