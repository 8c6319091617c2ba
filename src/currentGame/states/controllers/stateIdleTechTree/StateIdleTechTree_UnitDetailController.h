#pragma once

#include <string>

#include "platform/toolkit/LayoutController.h"

namespace currentGame {

/// The tooltip that lists a unit's role, price and combat values next to the pointer. The owner adds the view, which
/// starts hidden and lets the pointer through, on top of its screen.
class StateIdleTechTree_UnitDetailController : public platform::toolkit::LayoutController {
public:
    /// The flag says how the owner draws its figures; the tooltip is the same either way.
    explicit StateIdleTechTree_UnitDetailController(bool useCenteredSprites = false);

    void update(const std::string& unitId);
    /// Puts a corner of the panel on a point of the stage: the top left one, unless the panel would not fit.
    void show(const std::string& unitId, double stageX, double stageY);
    void hide();
};

}  // namespace currentGame
