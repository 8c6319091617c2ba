#pragma once

#include "platform/core/Event.h"

namespace platform {

/// Key codes. Letters and digits are their upper-case characters; F1 to F12 count up from `F1`.
namespace keys {
constexpr int BACKSPACE = 8, TAB = 9, ENTER = 13, ESCAPE = 27, SPACE = 32;
constexpr int LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40, F1 = 112;
}  // namespace keys

/// A key went down or up. Sent on the stage.
class KeyboardEvent : public Event {
public:
    static constexpr std::string_view KEY_DOWN = "KeyboardEvent::KEY_DOWN";
    static constexpr std::string_view KEY_UP = "KeyboardEvent::KEY_UP";

    KeyboardEvent(std::string_view eventType, int code) : Event(eventType), keyCode(code) {}

    int keyCode;
};

}  // namespace platform
