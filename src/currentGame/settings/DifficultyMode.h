#pragma once

#include "currentGame/types/EnumTags.h"

namespace currentGame {

/// Saved by name, so the tags must not change.
enum class DifficultyMode { DIFFICULT_EASY, DIFFICULT_NORMAL, DIFFICULT_HARD, DIFFICULT_IRONMAN };

constexpr auto tagsOf(DifficultyMode) {
    return tags("DIFFICULT_EASY", "DIFFICULT_NORMAL", "DIFFICULT_HARD", "DIFFICULT_IRONMAN");
}

}  // namespace currentGame
