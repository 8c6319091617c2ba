#pragma once

#include "currentGame/types/EnumTags.h"

namespace currentGame {

/// The band into which a unit's health falls, as the tactic AI sees it.
enum class UnitHealthStatus { HEALTHY, WOUNDED, DYING };

constexpr auto tagsOf(UnitHealthStatus) {
    return tags("HEALTHY", "WOUNDED", "DYING");
}

}  // namespace currentGame
