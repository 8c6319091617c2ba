#pragma once

namespace currentGame {

/// The components of the hex battle's HUD.
enum class UIComponent {
    BUTTON_PAUSE,
    BUTTON_NEXT_UNIT,
    BUTTON_EXPLORE_MODE,
    BUTTON_DEPLOY_MODE,
    BUTTON_END_TURN,
    BUTTON_CONFIG,
    BUTTON_SHOW_OBJECTIVES,
    TUTORIAL_TEXT,
    TEXT_PANEL,
    EXPLORE_PANEL,
    DEPLOY_PANEL,
    LOWER_BUTTON_PANEL,
    TEXT_DEPLOY_POINTS,
    MESSAGE,
    MESSAGE_TEXT,
};

}  // namespace currentGame
