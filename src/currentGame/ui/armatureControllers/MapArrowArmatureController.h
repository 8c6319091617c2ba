#pragma once

#include "currentGame/ui/armatureControllers/ArmatureController.h"
#include "platform/core/ScopedHandle.h"

namespace currentGame {

/// The attack arrow from one province to a neighbour. It is on the clock only while it shows.
class MapArrowArmatureController : public ArmatureController {
public:
    using ArmatureController::ArmatureController;
    MapArrowArmatureController(MapArrowArmatureController&&) = delete;  // The listener holds this address.

    void show();
    void hide();

private:
    platform::ScopedHandle _showComplete;
};

}  // namespace currentGame
