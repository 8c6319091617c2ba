/*
 * Steers the shared PanController with scripted pointer, key and frame input and reads back the
 * map's position, scale and limits. The controller is a single instance, so every fixture
 * initialises it again for a map of 1000 by 800 and turns panning on. Keys and flights need frames
 * to take effect, so the tests step or run time before they compare.
 */
#include "currentGame/map/PanController.h"

#include <gtest/gtest.h>

#include "platform/display/Graphics.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Pointer.h"
#include "support/StageDriver.h"
#include "support/game/FixtureRealm.h"

namespace currentGame {
namespace {

using platform::KeyboardEvent;
using platform::Point;
using platform::Rectangle;
namespace keys = platform::keys;

class Camera : public testing::Test, public support::StageDriver {
protected:
    Camera() {
        support::loadFixtureTables();
        ui->get_graphics().beginFill(0);
        ui->get_graphics().drawRect(0, 0, 480, 800);
        camera().init(ui, map, 1000, 800, [this] { ++longDrags; });
        camera().set_allowPanning(true);
    }

    static PanController& camera() { return PanController::get_instance(); }
    Point position() const { return {map->get_x(), map->get_y()}; }
    void hold(int key) { stage().dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_DOWN, key)); }
    void letGo(int key) { stage().dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_UP, key)); }
    /// How far the map moves in the last of these frames.
    Point speedAfter(int frames) {
        // All frames but the last pass before the first reading, so speedAfter(1) measures the
        // very next frame.
        step(frames - 1);
        const Point before = position();
        step();
        return position() - before;
    }

    platform::SpritePtr ui = stage().addNew<platform::Sprite>();
    platform::SpritePtr map = ui->addNew<platform::Sprite>();
    int longDrags = 0;
};

TEST_F(Camera, TheMapFollowsADragAndOnlyALongOneSpoilsTheTap) {
    drag({100, 100}, {103, 104});
    EXPECT_EQ(longDrags, 0);
    // The first drag covered 5 pixels (3 across, 4 down), this one covers 6 and reaches the
    // callback. Together they shift the map by 3 - 6 = -3.
    drag({100, 100}, {94, 100});
    EXPECT_EQ(longDrags, 1);
    EXPECT_NEAR(position().x, -3, 1);

    map->set_position(0, 0);
    press({100, 100});
    moveTo({40, 300});
    // Leaving ends the drag at (-60, 200), so the release that follows neither moves the map nor
    // counts as a long drag.
    stage().get_pointer().leave();
    release({400, 400});
    EXPECT_EQ(position(), (Point{-60, 200}));
    EXPECT_EQ(longDrags, 1);
}

TEST_F(Camera, KeysSpeedUpBrakeAndCoastToAWholePixel) {
    hold(keys::LEFT);
    EXPECT_EQ(speedAfter(14), (Point{28, 0}));
    EXPECT_EQ(speedAfter(5), (Point{30, 0}));
    letGo(keys::LEFT);
    EXPECT_EQ(speedAfter(1), (Point{20, 0}));
    hold('D');
    // Braking is harder than speeding up: 20 drops to 1 in a single frame, then -1 and -3 follow
    // in the usual steps of 2.
    EXPECT_EQ(speedAfter(1), (Point{1, 0}));
    EXPECT_EQ(speedAfter(2), (Point{-3, 0}));
    hold('W');
    const Point diagonal = speedAfter(40);
    EXPECT_NEAR(diagonal.get_length(), 30, 1e-9);
    EXPECT_GT(diagonal.y, 0);
    letGo('D');
    letGo('W');
    EXPECT_EQ(speedAfter(30), Point{});
    EXPECT_EQ(position(), (Point{std::trunc(position().x), std::trunc(position().y)}));

    for (const int key : {int{'A'}, keys::RIGHT, keys::UP, keys::DOWN}) hold(key);
    EXPECT_EQ(speedAfter(10), (Point{1, -1}));
}

TEST_F(Camera, WithPanningOffNothingMovesNotEvenByAKeyThatWasHeld) {
    hold('S');
    step(5);
    camera().set_allowPanning(false);
    letGo('S');
    EXPECT_EQ(speedAfter(30), Point{});
    const Point before = position();
    hold(keys::UP);
    drag({100, 100}, {200, 200});
    EXPECT_EQ(position(), before);
}

TEST_F(Camera, ZoomsAboutTheMiddleOfTheScreenWithinItsRange) {
    const auto expectView = [this](Point middle, double zoom) {
        runFor(1.1);
        EXPECT_DOUBLE_EQ(map->get_scaleX(), zoom);
        EXPECT_LT((map->globalToLocal({240, 360}) - middle).get_length(), 1.5);
    };
    camera().goTo({500, 300});
    expectView({500, 300}, 1);
    EXPECT_FALSE(camera().canZoomOut());
    camera().zoomIn();
    expectView({500, 300}, 1.25);
    // goTo takes a zoom of 3 although the range ends at 2; from there zoomOut lands on 2, where
    // canZoomIn is already false.
    camera().goTo({100, 700}, 3);
    expectView({100, 700}, 3);
    camera().zoomOut();
    expectView({100, 700}, 2);
    EXPECT_FALSE(camera().canZoomIn());
}

TEST_F(Camera, ComesBackWithinItsLimits) {
    EXPECT_EQ(camera().getLimits(), (Rectangle{-380, -220, 760, 440}));
    // The drag asks for (-460, 690); checkBounds brings each axis back to its nearest limit, -380
    // and 220.
    drag({470, 10}, {10, 700});
    camera().checkBounds();
    runFor(0.6);
    EXPECT_EQ(position(), (Point{-380, 220}));
    camera().setZoomParams(1, 2, 0.25, 2);
    EXPECT_EQ(camera().getLimits(), (Rectangle{-440, -310, 880, 620}));
    camera().init(ui, map, 100, 100);
    EXPECT_EQ(camera().getLimits(), Rectangle{});
}

TEST_F(Camera, AResetEndsFlightsAndDrags) {
    camera().goTo({900, 900}, 2);
    // This press is still down when the reset comes, so its release must not move the map. The
    // complete drag afterwards shows that panning is off too.
    press({100, 100});
    camera().reset();
    release({300, 300});
    drag({100, 100}, {200, 200});
    EXPECT_EQ(position(), Point{});
    EXPECT_FALSE(camera().canZoomOut());
}

}  // namespace
}  // namespace currentGame
