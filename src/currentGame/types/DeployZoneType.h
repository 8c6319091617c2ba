#pragma once

#include "currentGame/types/EnumTags.h"

namespace currentGame {

/// Where a deploy cell lies: on one of the member's buildings, next to one, or in its provinces' border zone.
enum class DeployZoneType { CITY, CITY_BORDER, BORDER };

constexpr auto tagsOf(DeployZoneType) {
    return tags("CITY", "CITY_BORDER", "BORDER");
}

}  // namespace currentGame
