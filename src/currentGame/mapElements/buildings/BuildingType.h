#pragma once

#include "currentGame/types/EnumTags.h"

namespace currentGame {

/// The kinds of building on a hex map.
enum class BuildingType { CITY, FACTORY, AIRPORT, NAVALBASE };

constexpr auto tagsOf(BuildingType) {
    return tags("CITY", "FACTORY", "AIRPORT", "NAVALBASE");
}

}  // namespace currentGame
