#pragma once

namespace currentGame {

/// The ways in which a cell can be highlighted.
enum class StylePreset {
    STYLE_NONE,
    STYLE_RED_BORDER,
    STYLE_RED_BORDER_2,
    STYLE_BLUE_BORDER,
    STYLE_MOVEMENT_RANGE,
    STYLE_ATTACK,
    STYLE_ATTACK_RANGE,
    STYLE_SELECTED_UNIT,
    STYLE_DEFENSE_BONUS,
    STYLE_ATTACK_BONUS,
    STYLE_NO_BONUS,
    STYLE_OVER_TILE,
    STYLE_RED_BORDERLESS,
};

}  // namespace currentGame
