#pragma once

#include <string_view>

#include "currentGame/tutorial/TutorialManager.h"
#include "platform/display/DisplayObject.h"

namespace currentGame {

/// The buildings and the unit that the tutorial teaches with.
inline constexpr std::string_view TUTORIAL_MINE = "ROCK_MINE";
inline constexpr std::string_view TUTORIAL_FACTORY = "TOWN";
inline constexpr std::string_view TUTORIAL_UNIT = "PEASANT";

/// Registers the middle of a control whose origin is its top left corner.
inline void registerCentre(TutorialCoordinate spot, const platform::DisplayObject& control) {
    TutorialManager& tutorial = TutorialManager::get_instance();
    if (!tutorial.get_started()) return;
    tutorial.registerCoordinate(spot, control.localToGlobal({control.get_width() / 2, control.get_height() / 2}));
}

}  // namespace currentGame
