/*
 * Drives tweens and timers with virtual time and checks when they start, finish or fall silent.
 * Both depend on an owner: a tween on its target, a timer on its handle or scope.
 */
#include "platform/core/Tween.h"

#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/core/Timer.h"
#include "support/VirtualTime.h"

using namespace platform;

namespace {

struct Ghost {
    double get_alpha() const { return alpha; }
    void set_alpha(double value) { alpha = value; }
    void set_visible(bool value) { visible = value; }
    double alpha = 0;
    bool visible = false;
};

TEST(Tween, WaitsForItsDelayEasesAndShowsOrHidesItsTarget) {
    const auto ghost = std::make_shared<Ghost>();
    tween(ghost, 2).alpha(1).delay(1);
    passSeconds(0.9);
    EXPECT_FALSE(ghost->visible);
    passSeconds(0.3);
    EXPECT_TRUE(ghost->visible);
    // At 1.2 seconds the tween is 0.2 into its 2, a progress of 0.1. The exponential ease-out
    // gives 1 - 2^(-10 * 0.1) = 0.5.
    EXPECT_NEAR(ghost->alpha, 0.5, 1e-9);

    tween(ghost, 1).alpha(0);
    passSeconds(5);
    EXPECT_EQ(ghost->alpha, 0);
    EXPECT_FALSE(ghost->visible);
}

TEST(Tween, CompletesOnlyWhenNeitherReplacedNorOrphaned) {
    auto replaced = std::make_shared<Ghost>();
    auto dying = std::make_shared<Ghost>();
    Scope ended;
    std::string completed;
    tween(replaced, 1).alpha(1).onComplete([&] { completed += "replaced"; });
    tween(dying, 1).alpha(1).onUpdate([&] { dying.reset(); }).onComplete([&] { completed += "dying"; });
    tween(std::make_shared<Ghost>(), 1).alpha(1).onComplete([&] { completed += "dead"; });
    delayedCall(ended, 1, [&] { completed += "ended"; });
    tween(replaced, 1).alpha(0.5).onComplete([&] { completed += "newer"; });
    // Cancels the delayed call before its time. The full second that follows would otherwise bring
    // it and the tweens to their end.
    ended.clear();

    passSeconds(1);
    EXPECT_EQ(completed, "newer");
    EXPECT_EQ(Tweener::get_instance().get_count(), 0u);
}

TEST(Timer, AFailingCallIsReportedOnceAndTheOthersStillRun) {
    int errors = 0, calls = 0, ticks = 0;
    Scope scope;
    scope += listenToUncaughtErrors([&](const std::exception&) { ++errors; });
    delayedCall(scope, 1, [] { throw Error("thrown on purpose"); });
    scope += startTimeout(1, [&] { ++calls; });
    (void)startTimeout(1, [&] { ++calls; });
    scope += startInterval(1, [&] { ++ticks; });

    passSeconds(60);
    passSeconds(0.5);
    passSeconds(0.5);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(calls, 1);
    // The 60 seconds passed at once give a single tick, not 60; the two halves then add up to the
    // second. The timeout whose handle was discarded never fires.
    EXPECT_EQ(ticks, 2);
}

}  // namespace
