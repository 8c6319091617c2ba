#pragma once

#include "currentGame/types/EnumTags.h"

namespace currentGame {

/// The ground of a hex cell. LIMBO lies outside the battlefield.
enum class TerrainType { LIMBO, SNOW, TUNDRA, DESERT, FOREST, GRASSLAND, MOUNTAIN, HILL, BEACH, SEA };

constexpr auto tagsOf(TerrainType) {
    return tags("LIMBO", "SNOW", "TUNDRA", "DESERT", "FOREST", "GRASSLAND", "MOUNTAIN", "HILL", "BEACH", "SEA");
}

}  // namespace currentGame
