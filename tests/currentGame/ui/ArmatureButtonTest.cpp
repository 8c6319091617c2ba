/*
 * Sends pointer moves and taps at a button rig on a stage, and checks the movement it plays, the
 * clicks it reports and that it falls silent once destroyed.
 */
#include "currentGame/ui/ArmatureButton.h"

#include "currentGame/ui/EffectsTest.h"
#include "support/StageDriver.h"

namespace currentGame {
namespace {

using ArmatureButtons = EffectsTest;

TEST_F(ArmatureButtons, FollowThePointerAndReportClicksUntilDestroyed) {
    support::StageDriver driver;
    const auto armature = armatures.requireArmature("Button");
    driver.stage().addChild(armature->get_display());
    armature->get_display()->set_position(100, 100);
    std::vector<std::string> clicks;
    ArmatureButton button(
        armature,
        [&](const ArmatureButtonEvent& event) {
            clicks.push_back(fmt::format("{} at {}", event.buttonId, event.stageX));
        },
        "go");

    driver.moveTo({100, 100});
    EXPECT_EQ(movementOf(*armature), "over");
    driver.moveTo({200, 100});
    EXPECT_EQ(movementOf(*armature), "idle");
    // Two pixels off the centre, so that the reported 102 can only come from the pointer and not
    // from the button's own position.
    driver.tap(platform::Point{102, 100});
    EXPECT_EQ(movementOf(*armature), "pressed");
    button.destroy();
    // This tap hits the centre, yet the list below still holds just the first click.
    driver.tap(platform::Point{100, 100});
    EXPECT_THAT(clicks, testing::ElementsAre("go at 102"));
    EXPECT_FALSE(armature->get_display()->get_buttonMode());
}

}  // namespace
}  // namespace currentGame
