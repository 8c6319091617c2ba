#pragma once

#include "platform/core/Event.h"

namespace platform {

/// What the pointer, a mouse or a finger, did. All types bubble except the two rolls.
class MouseEvent : public Event {
public:
    static constexpr std::string_view MOUSE_DOWN = "MouseEvent::MOUSE_DOWN";
    static constexpr std::string_view MOUSE_UP = "MouseEvent::MOUSE_UP";
    /// Follows the release, when the press had the same target.
    static constexpr std::string_view CLICK = "MouseEvent::CLICK";
    static constexpr std::string_view MOUSE_MOVE = "MouseEvent::MOUSE_MOVE";
    static constexpr std::string_view MOUSE_WHEEL = "MouseEvent::MOUSE_WHEEL";
    /// The target under the pointer changed.
    static constexpr std::string_view MOUSE_OVER = "MouseEvent::MOUSE_OVER";
    static constexpr std::string_view MOUSE_OUT = "MouseEvent::MOUSE_OUT";
    /// The pointer entered or left a sprite together with all its children.
    static constexpr std::string_view ROLL_OVER = "MouseEvent::ROLL_OVER";
    static constexpr std::string_view ROLL_OUT = "MouseEvent::ROLL_OUT";

    explicit MouseEvent(std::string_view eventType, bool doesBubble = true) : Event(eventType, doesBubble) {}

    double stageX = 0, stageY = 0;
    /// In the target's coordinates.
    double localX = 0, localY = 0;
    /// Notches of the wheel; positive away from the user, which scrolls towards the top.
    double delta = 0;
    bool buttonDown = false;
};

}  // namespace platform
