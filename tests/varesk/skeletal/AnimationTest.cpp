/*
 * Plays small hand-written movements step by step and checks the bone's position, the pictures
 * shown and the events sent. Most tests call load() to build a fresh armature, start a movement
 * through player() and then call run(), which advances the armature frame by frame. Listeners set
 * up by load() write into a shared log, each entry with the number of its step, so a test can
 * check both the order and the moment of events. Unless a blend comes first, the first step after
 * a start shows time 0, and the movement proceeds from the second.
 */
#include <gmock/gmock.h>

#include "SkeletonXml.h"
#include "platform/core/Scope.h"
#include "varesk/skeletal/animation/WorldClock.h"
#include "varesk/skeletal/events/FrameEvent.h"

namespace varesk::skeletal {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

/// Plays movements of an armature with the one bone "b", and notes its events as "step:what".
class Playback : public testing::Test {
protected:
    /// Adds to the given movements the still pose "rest".
    void load(std::string_view movements) {
        armature = armatureOf("<a name='A'><b name='b'><d name='w1'/><d name='w2'/></b></a>",
                              fmt::format("<a name='A'><mov name='rest'><b name='b'><f/></b></mov>{}</a>", movements));
        // A test may load several times, so the count and the log start afresh with each armature.
        steps = 0;
        heard.clear();
        for (const auto type : {AnimationEvent::START, AnimationEvent::COMPLETE, AnimationEvent::LOOP_COMPLETE}) {
            scope += armature->addEventListener(type, [this, type] { note(type); });
        }
        // Frame events are noted by their label, whereas the animation events above are noted by
        // their type.
        for (const auto type : {FrameEvent::BONE_FRAME_EVENT, FrameEvent::MOVEMENT_FRAME_EVENT}) {
            scope += armature->addEventListener<FrameEvent>(
                type, [this](const FrameEvent& event) { note(event.frameLabel); });
        }
    }

    /// The bone's x after each step.
    std::vector<double> run(int count, double seconds = FRAME) {
        std::vector<double> positions;
        for (int step = 0; step < count; ++step) {
            // Counted before advancing, so events sent by a call ahead of the first step are noted
            // under 0 and those of the first step under 1.
            ++steps;
            armature->advanceTime(seconds);
            positions.push_back(bone().global.x);
        }
        return positions;
    }

    void note(std::string_view what) { heard.push_back(fmt::format("{}:{}", steps, what)); }
    Animation& player() { return armature->get_animation(); }
    Bone& bone() { return armature->requireBone("b"); }

    ArmaturePtr armature;
    int steps = 0;
    std::vector<std::string> heard;
    // Declared last and therefore destroyed first, before the log and the counter that the
    // listeners use.
    platform::Scope scope;
};

// Halfway, easing 1 gives sin 45° = 0.7071 and -1 gives 1 - cos 45° = 0.2929. A fraction mixes:
// 0.5 lies midway between 0.5 and 0.7071, at 0.6036. Easing 2 is slow at both ends, (1 - cos 45°)
// / 2 = 0.1464 after a quarter, and NaN stays at the start.
TEST(Easing, MixesItsCurvesWithTheStraightLine) {
    const struct {
        double progress, easing, expected;
    } cases[] = {{0.5, 0, 0.5},      {0.5, 1, 0.7071},  {0.5, -1, 0.2929},
                 {0.5, 0.5, 0.6036}, {0.25, 2, 0.1464}, {0.5, NAN, 0}};
    for (const auto& row : cases) EXPECT_NEAR(Tween::getEaseValue(row.progress, row.easing), row.expected, 1e-4);
}

// Each row gives x after successive steps of one frame. With keys 0 and 8 two frames apart, x is
// 0, 4, 8; a loop then takes the last key's two frames to go back through 4 to 0. A scale of 2
// stretches the track to twice the time. A delay of 0.25 in four frames puts it one frame behind,
// so it begins at 4, on the way back.
TEST_F(Playback, FollowsItsTrack) {
    const struct {
        const char *why, *movement, *track, *frames;
        std::vector<double> expected;
    } cases[] = {
        {"once, holding the last key", "", "", "<f dr='2'/><f dr='2' x='8'/>", {0, 4, 8, 8, 8, 8}},
        {"a loop leads back", "lp='1'", "", "<f dr='2'/><f dr='2' x='8'/>", {0, 4, 8, 4, 0, 4}},
        {"a last key at the very end", "", "", "<f dr='4'/><f dr='0' x='8'/>", {0, 2, 4, 6, 8, 8}},
        {"a last key that one step jumps", "", "", "<f dr='3.5'/><f dr='0.5' x='7'/>", {0, 2, 4, 6, 7, 7}},
        {"no easing holds", "", "", "<f dr='2' twE='NaN'/><f dr='2' x='8'/>", {0, 0, 8}},
        {"no tween towards a hidden key", "", "", "<f dr='2'/><f dr='2' x='8' dI='-1'/>", {0, 0, 8}},
        {"the movement's easing wins", "twE='1'", "", "<f dr='2' twE='-1'/><f dr='2' x='10'/>", {0, 7.071, 10}},
        {"a track of two passes", "lp='1'", "sc='2'", "<f dr='2'/><f dr='2' x='8'/>", {0, 2, 4, 6, 8, 6}},
        {"a quarter behind", "lp='1'", "dl='0.25'", "<f dr='2'/><f dr='2' x='8'/>", {4, 0, 4, 8}},
    };
    for (const auto& row : cases) {
        load(fmt::format("<mov name='m' dr='4' drTW='4' to='9' {}><b name='b' {}>{}</b></mov>", row.movement, row.track,
                         row.frames));
        // No movement was playing before, so the nine frames of blending in the row's movement do
        // not show in the expected values.
        player().gotoAndPlay("m");
        EXPECT_THAT(run(static_cast<int>(row.expected.size())), Pointwise(DoubleNear(1e-3), row.expected)) << row.why;
    }
}

// From 170 to -170 degrees the shorter way is 20 degrees forward, so halfway is 180. One extra
// turn makes it 380 degrees, halfway 360; one turn back makes it -340, halfway 0.
TEST_F(Playback, TurnsTheShorterWayRoundPlusExtraTurns) {
    for (const auto& [turns, halfway] : {std::pair{0, 180}, {1, 360}, {-1, 0}}) {
        load(fmt::format(
            "<mov name='m' dr='3' drTW='3'><b name='b'><f dr='2' kX='170'/><f kX='-170' twR='{}'/></b></mov>", turns));
        player().gotoAndPlay("m");
        // The first step shows time 0 and the second is one frame into a key of two, hence
        // halfway.
        run(2);
        EXPECT_NEAR(bone().global.skewX, halfway * DEGREE, 1e-9) << turns;
    }
}

TEST_F(Playback, BlendsInThenPlaysAndCompletesOnce) {
    load(
        "<mov name='m' dr='4' to='2' drTW='8'><b name='b'><f dr='2' x='10'/><f dr='2' evt='hit'/></b><f dr='4' "
        "evt='go'/></mov>");
    // Starts "rest", so that the next movement has a pose to blend from.
    player().play();
    const auto change = armature->addEventListener<AnimationEvent>(
        AnimationEvent::MOVEMENT_CHANGE,
        [this](const AnimationEvent& event) { note(fmt::format("{}>{}", event.exMovementID, event.movementID)); });
    player().gotoAndPlay("m");
    // An unknown name changes nothing: no second change is noted, and "m" plays on.
    player().gotoAndPlay("unknown");
    // One step into a blend of two frames x is 10 · sin 45° = 7.071. The blend ends at step 2,
    // where the movement starts. Its four frames are stretched to eight, so the key at frame 2 is
    // met four steps later, at 6, and the end at 10.
    EXPECT_NEAR(run(20)[0], 7.071, 1e-3);
    EXPECT_THAT(heard, ElementsAre("0:rest>m", "2:go", "2:start", "6:hit", "10:complete"));
    EXPECT_TRUE(player().get_isComplete());

    player().play();
    EXPECT_EQ(player().get_totalTime(), 2 * FRAME) << "it starts again, with its blend";
}

TEST_F(Playback, ArgumentsReplaceTheMovementsOwnTimesAndLoopFlag) {
    load("<mov name='m' dr='4' to='9' drTW='9'/>");
    player().play();
    // No blend, two frames long, looping. It starts in step 1 at time 0, so passes end at steps 3
    // and 5, where the movement's own values would give nine frames of blend and no loop.
    player().gotoAndPlay("m", 0, 2 * FRAME, true);
    run(6);
    EXPECT_THAT(heard, ElementsAre("1:start", "3:loopComplete", "5:loopComplete"));
}

// The blend of 1.5 frames ends inside the second step, and the pose must be exactly 10, without
// overshooting. The key's event is sent then, but neither a start nor a completion.
TEST_F(Playback, AStillMovementEndsExactlyOnItsPoseAndNeverCompletes) {
    load("<mov name='m' to='1.5'><b name='b'><f x='10' evt='there'/></b></mov>");
    player().play();
    player().gotoAndPlay("m");
    EXPECT_EQ(run(4).back(), 10);
    EXPECT_THAT(heard, ElementsAre("2:there"));
}

TEST_F(Playback, PicturesSwitchAtOnceAndAHiddenBoneComesBackWithoutABlend) {
    load("<mov name='m' to='8'><b name='b'><f x='10' dI='1'/></b></mov><mov name='away'/>");
    player().gotoAndStop("m");
    EXPECT_THAT(shownWidths(*armature), ElementsAre(2));
    // The picture has changed already, while the position waits for a blend that does not run when
    // stopped.
    EXPECT_THAT(run(1), ElementsAre(0));
    // "away" has no track for the bone, which hides it. On its return the bone stands at 10 in the
    // first step, although "m" blends over eight frames.
    player().gotoAndPlay("away");
    EXPECT_THAT(shownWidths(*armature), IsEmpty());
    player().gotoAndPlay("m");
    EXPECT_THAT(run(1), ElementsAre(10));
}

// Alpha falls from 1 to 0 in 1.5 frames, so one frame in it is 1/3. The next step lands between
// two keys that both hold 0: with no difference left to tween, the colour must still be set, or
// the bone would stay at 1/3.
TEST_F(Playback, AColourIsReachedEvenWhereTheNextKeyHoldsIt) {
    load(R"(<mov name='m' dr='4' drTW='4'><b name='b'><f dr='1.5'/>
        <f dr='1.5'><colorTransform aM='0'/></f><f><colorTransform aM='0'/></f></b></mov>)");
    player().gotoAndPlay("m");
    run(2);
    EXPECT_NEAR(bone().get_display()->get_alpha(), 1 / 3.0, 1e-9);
    run(1);
    EXPECT_EQ(bone().get_display()->get_alpha(), 0);
}

TEST_F(Playback, StopsResumesAndFollowsAFrameIntoAnotherMovement) {
    load("<mov name='m' dr='4' drTW='4'><b name='b'><f dr='4'/><f dr='0' x='8'/></b><f dr='3'/><f mov='rest'/></mov>");
    player().gotoAndPlay("m");
    run(2);
    player().stop();
    EXPECT_THAT(run(1), ElementsAre(2));
    player().play();
    // A negative scale holds the time still instead of running it backwards.
    player().set_timeScale(-1);
    EXPECT_THAT(run(1), ElementsAre(2));
    player().set_timeScale(2);
    // Two frames pass in this step, from 1 to 3, where the armature's own key frame leads to
    // "rest".
    run(1);
    EXPECT_EQ(player().get_movementID(), "rest");
}

TEST_F(Playback, AStepOfAgesLandsInTheRightPlace) {
    load("<mov name='m' dr='4' drTW='4' lp='1'><b name='b'><f dr='2'/><f dr='2' x='8'/></b><f dr='4' evt='go'/></mov>");
    player().gotoAndPlay("m");
    run(1);
    // The movement lasts half a second, so 1e12 seconds are whole passes and one frame remains,
    // which gives 4. The passes skipped are reported once, not one by one.
    EXPECT_THAT(run(1, 1e12 + FRAME), ElementsAre(4));
    EXPECT_THAT(heard, ElementsAre("1:go", "1:start", "2:go", "2:loopComplete"));
}

TEST_F(Playback, AnyListenerMayDisposeAndReleaseItsArmature) {
    for (const auto type : {AnimationEvent::START, AnimationEvent::COMPLETE, FrameEvent::BONE_FRAME_EVENT,
                            FrameEvent::MOVEMENT_FRAME_EVENT}) {
        load("<mov name='m' dr='2'><b name='b'><f evt='e' mov='m'/><f/></b><f evt='e' mov='none'/><f/></mov>");
        ArmatureManager::get_instance().dispose();
        player().gotoAndPlay("m");
        WorldClock::clock().add(armature);
        const std::weak_ptr watch = armature;
        scope += armature->addEventListener(type, [this] {
            WorldClock::clock().clear();
            // Takes the pointer out of the fixture before disposing, so the fixture's ownership
            // ends while the event is still being sent. The weak pointer then shows that nothing
            // else keeps the armature alive.
            std::exchange(armature, nullptr)->dispose();
        });
        // The third step reaches the end of the two-frame movement, which the completion event
        // needs.
        for (int step = 0; step < 3; ++step) WorldClock::clock().advanceTime(FRAME);
        EXPECT_TRUE(watch.expired()) << type;
    }
}

#ifdef __SANITIZE_ADDRESS__
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));

TEST_F(Playback, AStepAllocatesNothing) {
    // Static, so that the hook can be a lambda without captures, as a plain function pointer
    // requires. Thread-local, so that other threads do not add to the count.
    static thread_local int allocations = 0;
    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, std::size_t) { ++allocations; },
                                              [](const volatile void*) {});
    load("<mov name='m' dr='3' drTW='3' lp='1'><b name='b'><f evt='e'/><f dI='1' z='2'/><f dI='-1'/></b></mov>");
    // Loading is bound to allocate; a count of zero would mean that the hook does not work and the
    // test proves nothing.
    ASSERT_GT(allocations, 0);
    // The fixture's listeners build strings and would be counted themselves.
    scope.clear();
    player().gotoAndPlay("m");
    WorldClock::clock().add(armature);
    const int before = allocations;
    // Enough for more than two passes of three frames, with an event, picture changes, hiding, a
    // change of z and the jump back.
    for (int step = 0; step < 9; ++step) WorldClock::clock().advanceTime(FRAME);
    EXPECT_EQ(allocations, before);
}
#endif

TEST(NestedPlayback, FollowsItsOwnerAndItsKeyFramesWhileOnStage) {
    const auto owner = armatureOf("<a name='A'><b name='b'><d name='B' isArmature='1'/></b></a><a name='B'/>", R"(
        <a name='A'><mov name='m' dr='4' drTW='4'><b name='b'><f/><f dr='2' mov='cue'/><f dI='-1'/></b></mov></a>
        <a name='B'><mov name='first'/><mov name='m'/><mov name='cue' dr='80' to='0' drTW='80'/></a>)");
    const Animation& nested = owner->requireChildArmature("b")->get_animation();
    owner->get_animation().gotoAndPlay("m");
    // The nested armature has a movement of the same name, and plays it along with its owner.
    EXPECT_EQ(nested.get_movementID(), "m");
    for (int step = 0; step < 9; ++step) owner->advanceTime(FRAME);
    EXPECT_EQ(nested.get_movementID(), "cue");
    // "cue" is eighty frames long, yet one frame of it has passed after nine steps: the owner's
    // third key hides the bone, and a nested armature is not advanced while off stage.
    EXPECT_EQ(nested.get_currentTime(), FRAME);
}

}  // namespace

}  // namespace varesk::skeletal
