#pragma once

#include "currentGame/types/EnumTags.h"

namespace currentGame {

/// How a computer unit picks its objective.
enum class ObjectiveActionStrategy { CAPTURE_NEAREST };

constexpr auto tagsOf(ObjectiveActionStrategy) {
    return tags("CAPTURE_NEAREST");
}

}  // namespace currentGame
