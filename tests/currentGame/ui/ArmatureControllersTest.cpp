/*
 * Checks how two controllers start and stop their rigs on the shared WorldClock, which the tests
 * advance by hand.
 */
#include "EffectsTest.h"
#include "currentGame/ui/armatureControllers/MapArrowArmatureController.h"
#include "currentGame/ui/armatureControllers/ProvinceArmatureController.h"
#include "platform/display/BitmapData.h"

namespace currentGame {
namespace {

using ArmatureControllers = EffectsTest;

TEST_F(ArmatureControllers, AnArrowRunsOnlyWhileItShows) {
    const auto armature = armatures.requireArmature("Arrow");
    MapArrowArmatureController arrow(armature);
    arrow.show();
    clock.advanceTime(0.1);
    // Comes 0.1 seconds into a movement of a third of a second. Hiding must not wait for its end:
    // the rig leaves the clock and loses its children at once.
    arrow.hide();
    EXPECT_FALSE(clock.contains(armature));
    EXPECT_EQ(armature->get_display()->get_numChildren(), 0);

    arrow.show();
    playOneMovement();
    EXPECT_EQ(movementOf(*armature), "idle");
    EXPECT_EQ(armature->get_display()->get_numChildren(), 1);
}

TEST_F(ArmatureControllers, AStillCastleShowsItsColourInTheRightPlace) {
    const auto armature = armatures.requireArmature("Castle");
    ProvinceArmatureController castle(armature);
    castle.setColor("red", true);
    // The repeated call must not put the castle on the clock twice.
    castle.setColor("red", true);
    EXPECT_EQ(clock.animCount(), 1);

    castle.showBorder();
    castle.setColor("blue", false);
    EXPECT_EQ(clock.animCount(), 0);
    platform::BitmapData picture(40, 40);
    // The castle is drawn upwards from its origin, so it is moved down by 40 to land in the
    // picture. Pixel (20, 10) is thus (20, -30) in the castle's own space.
    picture.draw(*armature->get_display(), {.ty = 40});
    EXPECT_EQ(picture.getPixel32(20, 10), 0xFF0000FF);
    EXPECT_EQ(movementOf(*armature, "Border"), "on");
    castle.hideBorder();
    EXPECT_EQ(movementOf(*armature, "Border"), "off");
}

}  // namespace

}  // namespace currentGame
