#pragma once

#include <string>
#include <utility>

#include "platform/display/MouseEvent.h"

namespace currentGame {

/// A click, together with the id of the armature button that took it.
class ArmatureButtonEvent : public platform::MouseEvent {
public:
    ArmatureButtonEvent(const platform::MouseEvent& click, std::string id)
        : MouseEvent(click), buttonId(std::move(id)) {}

    std::string buttonId;
};

}  // namespace currentGame
