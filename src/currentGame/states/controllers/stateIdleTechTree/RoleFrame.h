#pragma once

#include "currentGame/types/UnitRole.h"

namespace currentGame {

/// The frame of a unit tile's background that stands for a role.
constexpr const char* roleFrame(UnitRole role) {
    switch (role) {
        case UnitRole::HERO: return "hero";
        case UnitRole::GOD: return "god";
        case UnitRole::MONSTER: return "monster";
        default: return "normal";
    }
}

}  // namespace currentGame
