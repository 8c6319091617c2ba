#pragma once

#include <array>
#include <string_view>

namespace graph {

/// What may cross a hex cell on top of its terrain.
enum class ObstacleType { ROAD, HIGHWAY, RIVER, BRIDGE };

/// The names of the values in declaration order, which are also their ids in map files.
constexpr auto tagsOf(ObstacleType) {
    return std::to_array<std::string_view>({"ROAD", "HIGHWAY", "RIVER", "BRIDGE"});
}

}  // namespace graph
