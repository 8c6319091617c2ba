#pragma once

#include "currentGame/types/EnumTags.h"

namespace currentGame {

/// A member's part in the battle for a province, or that it has used up its tactic events.
enum class PlayerMissionStance { EVENT_OCCURED, ATTACKING, DEFENDING };

constexpr auto tagsOf(PlayerMissionStance) {
    return tags("EVENT_OCCURED", "ATTACKING", "DEFENDING");
}

}  // namespace currentGame
