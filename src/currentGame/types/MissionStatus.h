#pragma once

#include "currentGame/types/EnumTags.h"

namespace currentGame {

/// A member's standing in a hex battle. Between standings that are equally well supported, the earlier one holds.
enum class MissionStatus { STARTING, LOSING, DRAW, WINNING };

constexpr auto tagsOf(MissionStatus) {
    return tags("STARTING", "LOSING", "DRAW", "WINNING");
}

}  // namespace currentGame
