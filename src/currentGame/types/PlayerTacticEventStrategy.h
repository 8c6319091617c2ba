#pragma once

#include "currentGame/types/EnumTags.h"

namespace currentGame {

/// Which tactic event may befall a human member.
enum class PlayerTacticEventStrategy {
    NONE,
    CHANCE_NEIGHBOUR_ATTACK,
    CHANCE_REINFORCEMENTS,
    CHANCE_REBELS_OR_REINFORCEMENTS
};

constexpr auto tagsOf(PlayerTacticEventStrategy) {
    return tags("NONE", "CHANCE_NEIGHBOUR_ATTACK", "CHANCE_REINFORCEMENTS", "CHANCE_REBELS_OR_REINFORCEMENTS");
}

}  // namespace currentGame
