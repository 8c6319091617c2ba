#pragma once

#include "currentGame/types/EnumTags.h"

namespace currentGame {

/// How readily a computer member deploys on a cell: always, sometimes, rarely or never.
enum class DeployProbability { HIGH, NORMAL, LOW, NONE };

constexpr auto tagsOf(DeployProbability) {
    return tags("HIGH", "NORMAL", "LOW", "NONE");
}

}  // namespace currentGame
