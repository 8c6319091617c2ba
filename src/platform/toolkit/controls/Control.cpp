/*
 * Turns pointer events into states and taps. The listeners capture this control and are kept in
 * its scope.
 */
#include "platform/toolkit/controls/Control.h"

#include "platform/display/MouseEvent.h"

namespace platform::toolkit {

Control::Control(std::string type) : Caption(std::move(type)) {
    _catchesPointer = true;
    // Makes the control itself the target of the pointer, not the icon or label inside it.
    set_mouseChildren(false);
    const auto enterOn = [this](std::string_view event, ControlState state) {
        _scope += addEventListener(event, [this, state] { set_pointerState(state); });
    };
    enterOn(MouseEvent::ROLL_OVER, ControlState::OVER);
    enterOn(MouseEvent::MOUSE_DOWN, ControlState::DOWN);
    // The pointer is still over the control after a release, so the state goes back to OVER and
    // not to NORMAL.
    enterOn(MouseEvent::MOUSE_UP, ControlState::OVER);
    enterOn(MouseEvent::ROLL_OUT, ControlState::NORMAL);
    _scope += addEventListener(MouseEvent::CLICK, [this] {
        // Asked at each click, so disabling the control later needs no change to the listeners.
        if (!get_disabled()) onTap();
    });
}

void Control::applyStyle() {
    Caption::applyStyle();
    set_buttonMode(!get_disabled());
}

}  // namespace platform::toolkit
