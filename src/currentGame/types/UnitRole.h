#pragma once

#include "currentGame/types/EnumTags.h"

namespace currentGame {

/// The family of a unit kind. Kinds are ranked into tiers within their role.
enum class UnitRole { INFANTRY, HERO, GOD, MONSTER };

constexpr auto tagsOf(UnitRole) {
    return tags("INFANTRY", "HERO", "GOD", "MONSTER");
}

}  // namespace currentGame
