#pragma once

#include "platform/core/Singleton.h"

namespace currentGame {

/// Game-wide values that are never saved. Times are in seconds.
class StaticSettings {
public:
    static constexpr double AI_ACTION_TIME = 0.5;
    static constexpr double AI_ACCELERATED_ACTION_TIME = 0.1;
    static constexpr double ATTACK_ANIMATION_TIME = 1;
    static constexpr double ATTACK_START_BONUS_CELL_TIME = 0.5;
    static constexpr double ATTACK_BONUS_CELL_TIME = 0.2;
    static constexpr double MOVE_PER_NODE_ANIMATION_TIME = 0.3;

    /// Whether computer members may launch attacks; the map and the tutorial assign to it.
    static bool& AI_CAN_ATTACK() { return platform::singleton<StaticSettings>()._aiCanAttack; }

private:
    bool _aiCanAttack = true;
};

}  // namespace currentGame
