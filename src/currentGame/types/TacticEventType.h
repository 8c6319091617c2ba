#pragma once

#include "currentGame/types/EnumTags.h"

namespace currentGame {

/// The random event with which a member's turn starts.
enum class TacticEventType { NONE, NEIGHBOUR_ATTACK, REINFORCEMENTS, REBELS };

constexpr auto tagsOf(TacticEventType) {
    return tags("NONE", "NEIGHBOUR_ATTACK", "REINFORCEMENTS", "REBELS");
}

}  // namespace currentGame
