#pragma once

#include "currentGame/types/EnumTags.h"

namespace currentGame {

/// How many friends stand around a cell on which a unit might be deployed.
enum class DeployZoneOccupationStatus { EMPTY, UNCROWDED, CROWDED, FULL };

constexpr auto tagsOf(DeployZoneOccupationStatus) {
    return tags("EMPTY", "UNCROWDED", "CROWDED", "FULL");
}

}  // namespace currentGame
