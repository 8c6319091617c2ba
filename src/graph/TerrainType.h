#pragma once

#include <array>
#include <string_view>

namespace graph {

/// The ground of a hex cell. LIMBO lies outside the battlefield.
enum class TerrainType { LIMBO, SNOW, TUNDRA, DESERT, FOREST, GRASSLAND, MOUNTAIN, HILL, BEACH, SEA };

/// The names of the values in declaration order, which are also their ids in map files.
constexpr auto tagsOf(TerrainType) {
    return std::to_array<std::string_view>(
        {"LIMBO", "SNOW", "TUNDRA", "DESERT", "FOREST", "GRASSLAND", "MOUNTAIN", "HILL", "BEACH", "SEA"});
}

}  // namespace graph
