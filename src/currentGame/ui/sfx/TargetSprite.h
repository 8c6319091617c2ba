#pragma once

#include "currentGame/ui/sfx/SfxSprite.h"

namespace currentGame {

/// The marker on a unit that can be attacked. Once shown, it stays until the UI director hides all targets.
class TargetSprite final : public SfxSprite {
public:
    static constexpr std::string_view HIDE_TARGETS = "TargetSprite::HIDE_TARGETS";

    TargetSprite() : SfxSprite("Sprites/UI/Target", true, {}, HIDE_TARGETS) {}
};

}  // namespace currentGame
