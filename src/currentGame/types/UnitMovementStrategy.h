#pragma once

#include "currentGame/types/EnumTags.h"

namespace currentGame {

/// What a computer unit looks for when it moves.
enum class UnitMovementStrategy { CAPTURE, RETREAT };

constexpr auto tagsOf(UnitMovementStrategy) {
    return tags("CAPTURE", "RETREAT");
}

}  // namespace currentGame
