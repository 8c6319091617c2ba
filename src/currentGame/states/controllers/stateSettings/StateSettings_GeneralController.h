#pragma once

#include "platform/toolkit/LayoutController.h"

namespace currentGame {

class StateSettings;

/// The settings' section that starts a new game.
class StateSettings_GeneralController : public platform::toolkit::LayoutController {
public:
    explicit StateSettings_GeneralController(StateSettings& screen);
};

}  // namespace currentGame
