#pragma once

#include "currentGame/types/EnumTags.h"

namespace currentGame {

/// How boldly a computer unit picks its target.
enum class UnitAttackStrategy { NORMAL, SAFE };

constexpr auto tagsOf(UnitAttackStrategy) {
    return tags("NORMAL", "SAFE");
}

}  // namespace currentGame
