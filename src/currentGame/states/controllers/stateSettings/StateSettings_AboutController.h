#pragma once

#include "platform/toolkit/LayoutController.h"

namespace currentGame {

/// The credits, as the launch settings name them. A tap on an entry opens its page, if it has one.
class StateSettings_AboutController : public platform::toolkit::LayoutController {
public:
    StateSettings_AboutController();
};

}  // namespace currentGame
