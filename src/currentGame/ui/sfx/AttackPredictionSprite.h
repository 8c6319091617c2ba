#pragma once

#include "currentGame/ui/sfx/SfxSprite.h"
#include "varesk/skeletal/Armature.h"

namespace currentGame {

/// The two numbers that an attack on a unit is expected to come to.
class AttackPredictionSprite final : public SfxSprite {
public:
    explicit AttackPredictionSprite(int attacker = 0, int defender = 0) : SfxSprite("Sprites/UI/AttackPrediction") {
        _armature->requireChildArmature("Attacker")->get_animation().gotoAndStop(std::to_string(attacker));
        _armature->requireChildArmature("Defender")->get_animation().gotoAndStop(std::to_string(defender));
    }
};

}  // namespace currentGame
