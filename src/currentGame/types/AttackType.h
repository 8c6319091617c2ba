#pragma once

#include "currentGame/types/EnumTags.h"

namespace currentGame {

/// The weapon of a unit, which selects its attack sound.
enum class AttackType { SWORD, ARROW, SPELL, OGRE, CANNON };

constexpr auto tagsOf(AttackType) {
    return tags("SWORD", "ARROW", "SPELL", "OGRE", "CANNON");
}

}  // namespace currentGame
