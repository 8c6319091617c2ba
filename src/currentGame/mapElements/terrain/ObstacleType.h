#pragma once

#include "currentGame/types/EnumTags.h"

namespace currentGame {

/// What may cross a hex cell on top of its terrain.
enum class ObstacleType { ROAD, HIGHWAY, RIVER, BRIDGE };

constexpr auto tagsOf(ObstacleType) {
    return tags("ROAD", "HIGHWAY", "RIVER", "BRIDGE");
}

}  // namespace currentGame
