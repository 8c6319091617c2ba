#pragma once

#include "currentGame/types/EnumTags.h"

namespace currentGame {

/// The class of troop that the tactic AI takes a unit for.
enum class UnitCategory { INFANTRY };

constexpr auto tagsOf(UnitCategory) {
    return tags("INFANTRY");
}

}  // namespace currentGame
