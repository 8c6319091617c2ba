#pragma once

namespace currentGame {

/// The spots of the screens at which the tutorial's hands can point.
enum class TutorialCoordinate {
    EASY_DIFFICULTY,
    FIRST_CASTLE,
    SECOND_CASTLE,
    INFRASTRUCTURE_TAB,
    ROCK_MINE,
    FACTORY_TAB,
    TOWN,
    TRAIN_TAB,
    SELECT_PEASANT,
    TRAIN_PEASANT,
    ARMY_TAB,
    CLOSE_TABS,
    INFRASTRUCTURE_DETAIL_BUTTON,
    SHUFFLE,
    PLAY,
    CLOSE_BATTLE,
    ATTACK_DETAIL_BUTTON,
    MAIN_GATEWAY,
};

}  // namespace currentGame
