#pragma once

#include "currentGame/types/EnumTags.h"

namespace currentGame {

/// The realms, named as their table folders are.
enum class ScenariosEnum { TUTORIAL, MAIN, FROZEN, ASGARD, GREEK };

constexpr auto tagsOf(ScenariosEnum) {
    return tags("TUTORIAL", "MAIN", "FROZEN", "ASGARD", "GREEK");
}

}  // namespace currentGame
