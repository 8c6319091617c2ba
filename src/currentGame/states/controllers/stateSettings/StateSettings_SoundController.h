#pragma once

#include "platform/toolkit/LayoutController.h"

namespace currentGame {

/// The settings' switches and volumes. A change is heard at once, and is stored with the next save.
class StateSettings_SoundController : public platform::toolkit::LayoutController {
public:
    StateSettings_SoundController();
};

}  // namespace currentGame
