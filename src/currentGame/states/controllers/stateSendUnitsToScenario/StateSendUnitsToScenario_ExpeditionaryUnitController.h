#pragma once

#include <functional>

#include "platform/toolkit/LayoutController.h"

namespace currentGame {

/// One of the expedition's slots. It starts empty; a filled one gives its unit back when it is tapped.
class StateSendUnitsToScenario_ExpeditionaryUnitController : public platform::toolkit::LayoutController {
public:
    StateSendUnitsToScenario_ExpeditionaryUnitController();

    void init(const std::string& unitId, std::function<void()> onClick);
    void reset();
};

}  // namespace currentGame
