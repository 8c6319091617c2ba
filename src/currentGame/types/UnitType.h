#pragma once

#include "currentGame/types/EnumTags.h"

namespace currentGame {

/// The element in which a unit fights; the attacker's type selects the defender's defence value.
enum class UnitType { GROUND };

constexpr auto tagsOf(UnitType) {
    return tags("GROUND");
}

}  // namespace currentGame
