#pragma once

#include <span>
#include <string_view>

#include "platform/core/Geometry.h"

namespace currentGame {

/// One step of the battle lesson. The last one of a list always ends the member's turn.
struct TutorialAction {
    /// The player must tap the marked target; otherwise the director clicks by itself.
    bool showFocus = false;
    /// The target is the deploy button, and the tap opens or closes the deploy panel.
    bool toggleDeploy = false;
    /// The target is the unit's entry in the deploy panel, and the tap selects it.
    bool selectDeploy = false;
    /// Whether `clickOn` is a cell's column and row, and not a point of the screen.
    bool isHexa = false;
    platform::Point clickOn;
    std::string_view text;
    /// The next action waits until the battle has carried this one out.
    bool needsUnlock = false;
};

/// What the player and the scripted opponent do in each turn of the battle lesson.
namespace TutorialScript {

inline constexpr int TURNS = 5;

/// Empty for a turn or a member that the lesson does not know.
std::span<const TutorialAction> actionsFor(int turn, std::string_view memberId);

}  // namespace TutorialScript

}  // namespace currentGame
