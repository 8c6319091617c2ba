#pragma once

#include <functional>
#include <memory>
#include <string>

#include "currentGame/ui/events/ArmatureButtonEvent.h"
#include "platform/core/Scope.h"

namespace platform {
class Sprite;
}
namespace varesk::skeletal {
class Armature;
}

namespace currentGame {

/// Makes a button of an armature with the movements "idle", "over" and "pressed". Its owner puts it on the clock.
class ArmatureButton {
public:
    using Callback = std::function<void(const ArmatureButtonEvent&)>;

    ArmatureButton(std::shared_ptr<varesk::skeletal::Armature> armature, Callback onClick, std::string id);

    void destroy();

private:
    std::shared_ptr<varesk::skeletal::Armature> _armature;
    std::shared_ptr<platform::Sprite> _touchPanel;
    Callback _onClick;
    std::string _id;
    platform::Scope _scope;
};

}  // namespace currentGame
