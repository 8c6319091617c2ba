#pragma once

#include "currentGame/types/EnumTags.h"

namespace currentGame {

/// A kind of armour; the defender's armour selects the attacker's attack value.
enum class TargetType { SOFT, HARD, MAGIC };

constexpr auto tagsOf(TargetType) {
    return tags("SOFT", "HARD", "MAGIC");
}

}  // namespace currentGame
