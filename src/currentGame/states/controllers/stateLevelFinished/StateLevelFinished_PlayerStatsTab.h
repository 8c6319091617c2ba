#pragma once

#include "platform/core/Scope.h"
#include "platform/toolkit/LayoutController.h"

namespace currentGame {

/// The result panel of a conquest: the loot and the captured resources over the rows of fallen units.
class StateLevelFinished_PlayerStatsTab : public platform::toolkit::LayoutController {
public:
    StateLevelFinished_PlayerStatsTab();

    /// Counts the loot up.
    void increaseTreasure(double from, double to);
    /// `isNew` marks a resource of which the player had none.
    void addResource(std::string_view resourceId, bool isNew);

private:
    void showTreasure();

    double _treasure = 0;
    platform::Scope _scope;
};

}  // namespace currentGame
