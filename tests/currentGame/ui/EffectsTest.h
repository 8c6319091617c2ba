#pragma once

#include <gmock/gmock.h>

#include "support/FixtureRigs.h"
#include "support/VirtualTime.h"
#include "varesk/skeletal/animation/WorldClock.h"

namespace currentGame {

/// Runs on the fixture rigs, whose "show", "idle" and "hide" each take a third of a second.
class EffectsTest : public testing::Test {
protected:
    using Armature = varesk::skeletal::Armature;

    /// Long enough for one such movement, and not for two.
    void playOneMovement() {
        for (int step = 0; step < 20; ++step) clock.advanceTime(1 / 45.0);
    }

    static std::string movementOf(Armature& armature) { return armature.get_animation().get_movementID(); }
    static std::string movementOf(const Armature& armature, std::string_view bone) {
        return movementOf(*armature.requireChildArmature(bone));
    }

    varesk::skeletal::ArmatureManager& armatures = support::loadFixtureRigs();
    varesk::skeletal::WorldClock& clock = varesk::skeletal::WorldClock::clock();
    platform::SpritePtr layer = std::make_shared<platform::Sprite>();
};

}  // namespace currentGame
