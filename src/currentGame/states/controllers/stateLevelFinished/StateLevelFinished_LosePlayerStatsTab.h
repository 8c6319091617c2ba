#pragma once

#include "platform/toolkit/LayoutController.h"

namespace currentGame {

/// The result panel of a duel without spoils, a defeat or a defence: a sentence over the rows of fallen units.
class StateLevelFinished_LosePlayerStatsTab : public platform::toolkit::LayoutController {
public:
    explicit StateLevelFinished_LosePlayerStatsTab(std::string_view description)
        : LayoutController("ui/states/StateLevelFinished/PlayerStatsTabLose.xml") {
        require("LoseDescription").set_text(description);
    }
};

}  // namespace currentGame
