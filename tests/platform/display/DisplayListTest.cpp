/*
 * Checks the tree of display objects: child order, coordinates, hit tests, and what happens on
 * each frame. StageDriver steps the stage by hand, so the tests can count frames exactly. In a
 * frame the stage first sends ENTER_FRAME from parents to children, and then the playing clips
 * move on. Several tests change the tree from inside a listener, and the frame has to go on with
 * what is left.
 */
#include <gmock/gmock.h>

#include "platform/core/Error.h"
#include "platform/core/Scope.h"
#include "platform/display/Graphics.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "support/StageDriver.h"

namespace platform {
namespace {

using support::StageDriver;
using testing::ElementsAre;

// Adds up the four deviations, so together they must stay below 1e-9, and prints the actual box
// when they do not.
MATCHER_P(IsBox, box, "") {
    *result_listener << fmt::format("which is {} {} {} {}", arg.x, arg.y, arg.width, arg.height);
    return std::abs(arg.x - box.x) + std::abs(arg.y - box.y) + std::abs(arg.width - box.width) +
               std::abs(arg.height - box.height) <
           1e-9;
}

// The filled rectangle is what gives the sprite a size, as an empty one takes no room.
SpritePtr addBox(Sprite& parent, std::string name, double width = 10, double height = 10) {
    auto box = parent.addNew<Sprite>();
    box->set_name(std::move(name));
    box->get_graphics().beginFill(0);
    box->get_graphics().drawRect(0, 0, width, height);
    return box;
}

std::string order(const Sprite& parent) {
    std::string names;
    for (const auto& child : parent.get_children()) names += child->get_name();
    return names;
}

TEST(DisplayList, KeepsChildrenInOrderAndEachUnderOneParent) {
    auto parent = std::make_shared<Sprite>();
    const auto a = addBox(*parent, "a"), b = addBox(*parent, "b"), c = addBox(*parent, "c");
    // Adding a child again moves it to the end instead of listing it twice.
    parent->addChild(a);
    EXPECT_EQ(order(*parent), "bca");
    parent->addChildAt(c, 0);
    parent->swapChildren(*b, *a);
    EXPECT_EQ(order(*parent), "cab");

    // Takes c from its old parent, which leaves "ab" there; c then counts as contained through a.
    a->addChild(parent->getChildAt(0));
    EXPECT_EQ(order(*parent), "ab");
    EXPECT_TRUE(parent->contains(*c));
    // A parent inside its own descendant would form a cycle, so this has to throw.
    EXPECT_THROW(c->addChild(parent), Error);
    EXPECT_THAT([&] { c->child("label"); },
                testing::ThrowsMessage<Error>(testing::StartsWith("a/c: no child named \"label\"")));

    // The test still holds a, so a outlives its parent and must not keep pointing to it.
    parent.reset();
    EXPECT_EQ(a->get_parent(), nullptr);
}

TEST(DisplayList, MeasuresAndConvertsThroughNestedTransforms) {
    Stage& stage = Stage::get_instance();
    const auto outer = stage.addNew<Sprite>();
    outer->set_position(100, 200);
    outer->set_scale(2);
    const auto box = addBox(*outer, "box", 30, 10);
    box->set_x(5);
    box->set_rotation(90);
    outer->addNew<Sprite>()->set_position(-500, -500);  // Empty, so it takes no room.

    // Turned by 90 degrees, the 30 by 10 box covers x -10 to 0 and y 0 to 30. Moved by 5, doubled
    // and moved by (100, 200), it spans 90 to 110 and 200 to 260.
    EXPECT_THAT(box->getBounds(stage), IsBox(Rectangle{90, 200, 20, 60}));
    EXPECT_THAT(outer->getBounds(*box), IsBox(Rectangle{0, 0, 30, 10}));
    EXPECT_NEAR(outer->get_height(), 60, 1e-9);
    EXPECT_NEAR((box->globalToLocal({90, 260}) - Point{30, 10}).get_length(), 0, 1e-9);

    // The window of 40 by 5 appears at the sprite's origin, doubled to 80 by 10. Local (0, 20)
    // therefore lands on (100, 200), while the content bounds ignore the window.
    outer->set_scrollRect(Rectangle{0, 20, 40, 5});
    EXPECT_THAT(outer->getBounds(stage), IsBox(Rectangle{100, 200, 80, 10}));
    EXPECT_THAT(outer->getContentBounds(), IsBox(Rectangle{-5, 0, 10, 30}));
    EXPECT_EQ(outer->localToGlobal({0, 20}), (Point{100, 200}));
}

TEST(DisplayList, KeepsRotationAndMirroringWhenRescaled) {
    const auto box = addBox(Stage::get_instance(), "box", 40, 10);
    box->set_matrix(Matrix{}.scale(2, 3).rotate(0.5));
    // At scale 0 the matrix no longer holds an angle, so the rotation has to be remembered apart
    // from it.
    box->set_scale(0);
    box->set_scale(1);
    EXPECT_NEAR(box->get_matrix().b, std::sin(0.5), 1e-9);

    box->set_matrix({});
    box->set_scaleX(-1);
    box->set_width(80);
    // 80 over an unscaled width of 40 gives 2, and the sign of the mirrored scale is kept.
    EXPECT_EQ(box->get_scaleX(), -2);
}

TEST(DisplayList, HitTestsByBoxOrByShape) {
    const auto disc = Stage::get_instance().addNew<Shape>();
    disc->get_graphics().beginFill(0);
    disc->get_graphics().drawCircle(50, 50, 20);
    EXPECT_TRUE(disc->hitTestPoint(32, 32));
    // (32, 32) is in the box from 30 to 70, but about 25.5 from the centre, outside the radius of
    // 20. (37, 37) is about 18.4 away and hits.
    EXPECT_FALSE(disc->hitTestPoint(32, 32, true));
    EXPECT_TRUE(disc->hitTestPoint(37, 37, true));
    EXPECT_FALSE(disc->hitTestPoint(29, 50));
}

TEST(DisplayList, TellsASubtreeWhenItJoinsTheStageAndLeavesIt) {
    StageDriver driver;
    const auto panel = std::make_shared<Sprite>();
    const auto inner = addBox(*panel, "inner");
    std::vector<std::string_view> heard;
    Scope scope;
    for (const auto type : {Event::ADDED_TO_STAGE, Event::ENTER_FRAME, Event::REMOVED_FROM_STAGE}) {
        scope += inner->addEventListener(type, [&heard, type] { heard.push_back(type); });
    }
    driver.step();
    driver.stage().addChild(panel);
    driver.step();
    panel->removeFromParent();
    driver.step();
    // One ENTER_FRAME from three steps: the steps before joining and after leaving reach nobody,
    // though only the parent was added and removed.
    EXPECT_THAT(heard, ElementsAre(Event::ADDED_TO_STAGE, Event::ENTER_FRAME, Event::REMOVED_FROM_STAGE));
}

TEST(DisplayList, AFrameSurvivesListenersThatThrowOrTearItDown) {
    StageDriver driver;
    driver.allowErrors();
    Stage& stage = driver.stage();
    int errors = 0, frames = 0;
    Scope scope;
    scope += listenToUncaughtErrors([&errors](const auto&) { ++errors; });
    scope += stage.addNew<Sprite>()->addEventListener(Event::ENTER_FRAME, [] { throw Error("expected by the test"); });
    // Only the stage owns these sprites, so this releases them in the middle of the dispatch, the
    // running listener's target included. The third never gets its turn, and the thrower is gone
    // by the second frame.
    scope += stage.addNew<Sprite>()->addEventListener(Event::ENTER_FRAME, [&stage] { stage.removeChildren(); });
    scope += stage.addNew<Sprite>()->addEventListener(Event::ENTER_FRAME, [&frames] { ++frames; });
    driver.step(2);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(stage.get_numChildren(), 0);
}

TEST(MovieClip, PlaysLoopsAndStopsOnFramesAndLabels) {
    StageDriver driver;
    const auto clip = driver.stage().addNew<MovieClip>(4);
    clip->addLabel("late", 3);
    std::vector<int> shown;
    clip->addTrack([&shown](int frame) { shown.push_back(frame); });

    clip->gotoAndPlay("late");
    driver.step(3);
    clip->set_loop(false);
    driver.step(5);
    // A track is called at once with the current frame, hence the leading 1. The jump shows 3,
    // three steps show 4, 1, 2, and without the loop the clip goes on to 4 and stays for the other
    // three steps.
    EXPECT_THAT(shown, ElementsAre(1, 3, 4, 1, 2, 3, 4));
    EXPECT_EQ(clip->get_currentLabel(), "late");

    // A frame below the first is raised to 1.
    clip->gotoAndStop(0);
    driver.step();
    EXPECT_EQ(clip->get_currentFrame(), 1);
    EXPECT_THROW(clip->gotoAndStop("never"), Error);
}

TEST(MovieClip, OnlyThoseThatPlayOnTheStageMoveOnThroughComingsAndGoings) {
    StageDriver driver;
    Stage& stage = driver.stage();
    const auto playing = stage.addNew<MovieClip>(9), stopped = stage.addNew<MovieClip>(9);
    const auto offStage = std::make_shared<Sprite>();
    const auto later = offStage->addNew<MovieClip>(9);
    auto released = stage.addNew<MovieClip>(9);
    for (const auto& clip : {playing, later, released}) clip->play();
    const std::weak_ptr<MovieClip> releasedOne = released;
    released->removeFromParent();
    released = nullptr;
    driver.step();
    // Playing must not keep a clip alive once nobody else owns it.
    EXPECT_TRUE(releasedOne.expired());
    EXPECT_EQ(playing->get_currentFrame(), 2);
    EXPECT_EQ(stopped->get_currentFrame(), 1);
    EXPECT_EQ(later->get_currentFrame(), 1) << "off the stage";

    stage.addChild(offStage);
    playing->stop();
    driver.step(2);
    EXPECT_EQ(later->get_currentFrame(), 3);
    EXPECT_EQ(playing->get_currentFrame(), 2);
    playing->play();
    offStage->removeFromParent();
    driver.step();
    EXPECT_EQ(playing->get_currentFrame(), 3);
    EXPECT_EQ(later->get_currentFrame(), 3);

    // A listener that takes a clip off, or puts a playing one on, changes this frame's turns only for the first.
    MovieClipPtr added;
    Scope scope;
    scope += stage.addEventListener(Event::ENTER_FRAME, [&] {
        // Makes the change in the first of the two frames only.
        if (added) return;
        playing->removeFromParent();
        added = stage.addNew<MovieClip>(9);
        added->play();
    });
    driver.step(2);
    EXPECT_EQ(playing->get_currentFrame(), 3);
    // Two steps but one move: the clip put on during the first frame waits for the second.
    EXPECT_EQ(added->get_currentFrame(), 2);
}

TEST(Stage, SendsTheFrameInTheOrderOfTheDisplayListBeforeClipsMoveOn) {
    StageDriver driver;
    Stage& stage = driver.stage();
    const auto panel = stage.addNew<Sprite>();
    const auto inner = addBox(*panel, "inner");
    const auto clip = panel->addNew<MovieClip>(9);
    clip->play();
    std::vector<std::string> heard;
    Scope scope;
    // Subscribed from the innermost outwards, so the expected order can only come from the tree.
    // The clip's frame number shows that it moves after the listeners have run.
    scope += inner->addEventListener(Event::ENTER_FRAME,
                                     [&] { heard.push_back(fmt::format("inner {}", clip->get_currentFrame())); });
    scope += panel->addEventListener(Event::ENTER_FRAME, [&] { heard.push_back("panel"); });
    scope += stage.addEventListener(Event::ENTER_FRAME, [&] { heard.push_back("stage"); });
    driver.step(2);
    EXPECT_THAT(heard, ElementsAre("stage", "panel", "inner 1", "stage", "panel", "inner 2"));
}

}  // namespace
}  // namespace platform
