#pragma once

#include "currentGame/types/EnumTags.h"

namespace currentGame {

/// Which tactic event may befall a computer member.
enum class AITacticEventStrategy { NONE, CHANCE_NEIGHBOUR_ATTACK, CHANCE_REINFORCEMENTS };

constexpr auto tagsOf(AITacticEventStrategy) {
    return tags("NONE", "CHANCE_NEIGHBOUR_ATTACK", "CHANCE_REINFORCEMENTS");
}

}  // namespace currentGame
