#pragma once

#include <functional>
#include <string>

#include "platform/core/Scope.h"
#include "platform/display/MovieClip.h"
#include "varesk/ui/TextController.h"

namespace currentGame {

struct IdleResourceStatus;

/// One tile of the army tab: a kind of unit and how many the player has. Pointing at it asks for the unit's tooltip.
class StateIdleTechTree_ArmyUnitController {
public:
    using ShowTooltip = std::function<void(const std::string& unitId, double stageX, double stageY)>;

    StateIdleTechTree_ArmyUnitController(const std::string& unitId, ShowTooltip showTooltip,
                                         std::function<void()> hideTooltip);

    void update(const IdleResourceStatus& status);

    const platform::MovieClipPtr view;

private:
    varesk::TextController _countText;
    platform::Scope _scope;
};

}  // namespace currentGame
