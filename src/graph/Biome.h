#pragma once

#include <string_view>

#include "graph/Center.h"

/// The landscapes of a generated map.
namespace graph::Biome {

inline constexpr std::string_view LIMBO = "LIMBO", OCEAN = "OCEAN", LAKE = "LAKE", BEACH = "BEACH", CLIFF = "CLIFF",
                                  SNOW = "SNOW", TUNDRA = "TUNDRA", FOREST = "FOREST", GRASSLAND = "GRASSLAND",
                                  DESERT = "DESERT", MOUNTAIN = "MOUNTAIN", HILL = "HILL";

/// Classifies a cell by its water, height and moisture.
inline std::string_view getBiome(const Center& cell) {
    if (cell.ocean) return OCEAN;
    if (cell.water) return LAKE;
    if (cell.coast) return BEACH;
    if (cell.elevation > 0.8) return MOUNTAIN;
    if (cell.elevation > 0.6) return HILL;
    if (cell.elevation > 0.4) return cell.moisture > 0.5 ? SNOW : TUNDRA;
    if (cell.moisture > 0.6) return FOREST;
    return cell.moisture > 0.2 ? GRASSLAND : DESERT;
}

}  // namespace graph::Biome
