/*
 * Turns mouse events into press, move and release callbacks. A press on the component starts
 * listeners on the stage, which follow the pointer beyond the component's edges until `end` drops
 * them.
 */
#include "platform/toolkit/DragTracker.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/toolkit/Component.h"

namespace platform::toolkit {

DragTracker::DragTracker(Component& component, Callbacks callbacks)
    : _component(component),
      _callbacks(std::move(callbacks)),
      _press(component.addEventListener<MouseEvent>(MouseEvent::MOUSE_DOWN, [this](const MouseEvent& event) {
          begin({event.stageX, event.stageY});
      })) {}

void DragTracker::begin(Point stagePoint) {
    Stage* stage = _component.get_stage();
    if (!stage || _component.get_disabled()) return;
    // A press may come while an earlier drag is still open; clearing first avoids a second set of
    // listeners.
    _drag.clear();
    _drag += stage->addEventListener<MouseEvent>(MouseEvent::MOUSE_MOVE, [this](const MouseEvent& event) {
        // A move without the button means that the release went unseen, so the drag ends here.
        if (!event.buttonDown || _component.get_disabled()) return end();
        _callbacks.onMove(_component.globalToLocal({event.stageX, event.stageY}));
    });
    _drag += stage->addEventListener(MouseEvent::MOUSE_UP, [this] { end(); });
    _callbacks.onPress(_component.globalToLocal(stagePoint));
}

void DragTracker::end() {
    _drag.clear();
    _callbacks.onRelease();
}

}  // namespace platform::toolkit
