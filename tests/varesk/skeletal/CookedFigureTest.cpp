/*
 * Renders cooked rigs to a stage and compares single pixels with the expected colours, then builds
 * every armature of three rig folders. In the fixture the figure is on the stage and on the world
 * clock from the start, so a test picks a movement, calls play() to advance the clock and take a
 * screenshot, and reads it with colourAt(). Pixels are addressed relative to the figure's feet.
 */
#include <gtest/gtest.h>

#include "support/FixtureRigs.h"
#include "support/StageDriver.h"
#include "varesk/skeletal/animation/WorldClock.h"
#include "varesk/skeletal/objects/SkeletonData.h"

namespace varesk::skeletal {
namespace {

// Opaque colours, with alpha in the highest byte.
constexpr std::uint32_t RED = 0xFFFF0000, GREEN = 0xFF00FF00, BLUE = 0xFF0000FF;
constexpr platform::Point FEET{100, 120};

/// The whole way from a rig file to pixels on the stage.
class CookedFigure : public testing::Test {
protected:
    CookedFigure() {
        driver.stage().addChild(figure->get_display());
        figure->get_display()->set_position(FEET.x, FEET.y);
        WorldClock::clock().add(figure);
    }

    /// Lets a rig's frames pass, and takes a screenshot.
    void play(int frames, std::string_view name) {
        // The extra nanosecond keeps rounding from leaving a step just short of a frame, which
        // would show the pose before it.
        for (int frame = 0; frame < frames; ++frame) WorldClock::clock().advanceTime(1 / 30.0 + 1e-9);
        shot = driver.screenshot(name, 2);
    }

    // Needs a play() first, as there is no screenshot until then. Negative y is above the feet.
    std::uint32_t colourAt(double x, double y) const { return shot->getPixel32(FEET.x + x, FEET.y + y); }

    support::StageDriver driver;
    // Declared after the driver, so it is destroyed while the stage still exists.
    ArmaturePtr figure = support::loadFixtureRigs().requireArmature("Figure");
    platform::BitmapDataPtr shot;
};

TEST_F(CookedFigure, PlaysBlendsAndCompletes) {
    int completions = 0;
    const auto listener = figure->addEventListener(AnimationEvent::COMPLETE, [&] { ++completions; });
    figure->get_animation().gotoAndPlay("inactive");
    play(1, "figure-1-inactive");
    EXPECT_EQ(colourAt(-10, -10), BLUE);
    EXPECT_EQ(colourAt(10, -23), GREEN);

    figure->get_animation().gotoAndPlay("attack");
    play(2, "figure-2-blending");
    EXPECT_EQ(colourAt(20, -45), GREEN) << "half of the way from 60 to -90 degrees";
    play(4, "figure-3-raised");
    EXPECT_EQ(colourAt(0, -62), GREEN);
    // Neither leaving "inactive" nor finishing the blend counts as a completion.
    EXPECT_EQ(completions, 0);

    play(34, "figure-4-struck");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(colourAt(40, -10), BLUE);
    EXPECT_EQ(colourAt(85, -40), RED) << "the nested blade has spun twice";
}

TEST_F(CookedFigure, FlashesAndFades) {
    figure->get_animation().gotoAndPlay("die");
    play(1, "figure-5-flash");
    EXPECT_EQ(colourAt(0, -10), 0xFFFFFFFF);
    play(12, "figure-6-fallen");
    // The lowest byte is the blue part, which should be near half of 255 once the figure has half
    // faded.
    EXPECT_NEAR(colourAt(-10, 0) & 0xFF, 128, 2);
}

TEST(CookedRigs, EveryArmatureOfTheGameBuildsAndEveryFiniteMovementCompletes) {
    auto& factory = ArmatureManager::get_instance();
    for (const std::string folder : {"img/ui_output/", "img/island_output/", "img/units_output/"}) {
        const auto skeleton =
            factory.parseData(folder + "skeleton.xml", folder + "texture.xml", folder + "texture.png");
        for (const std::string& name : skeleton->get_armatureNames()) {
            const ArmaturePtr armature = factory.requireArmature(name);
            for (const BonePtr& bone : armature->getBones())
                EXPECT_TRUE(bone->get_display()) << name << " " << bone->name;

            Animation& player = armature->get_animation();
            for (const std::string& movement : player.get_movementList()) {
                player.gotoAndPlay(movement);
                // The first step may be spent on the blend or on showing time 0. The second
                // carries any movement shorter than a minute past its end.
                for (int step = 0; step < 2; ++step) armature->advanceTime(60);
                // Completion and looping must exclude each other: a looping movement may not be
                // complete, and a finite one must be.
                EXPECT_NE(player.get_isComplete(), player.get_animationData()->getMovementData(movement)->loop)
                    << name << " " << movement;
            }
        }
    }
}

}  // namespace

}  // namespace varesk::skeletal
