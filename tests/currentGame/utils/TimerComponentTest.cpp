/*
 * Checks the organization timer's length, progress and quarter levels, and how it behaves when
 * stopped, resumed, restored or caught by a clock change. Timers are built from text like a row of
 * the members table, and time is virtual, so hours pass at once. Being started and having time
 * left are separate: a stopped timer goes on filling but is never due.
 */
#include <gtest/gtest.h>

#include "currentGame/utils/ActionTimerComponent.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "support/VirtualTime.h"

namespace currentGame {
namespace {

// Tolerance for times in seconds, which are kept as floating point numbers.
constexpr double MICROSECOND = 1e-6;

// Numbers are given as table text with a decimal comma. LINEAL gives base * multiplier * provinces
// and EXP gives base * multiplier ^ provinces, so "30", "2,0" and two provinces make 120 seconds.
ActionTimerComponent timerOf(const std::string& base, const std::string& multiplier = "1",
                             const std::string& shape = "LINEAL") {
    return ActionTimerComponent(
        {"Members.csv", "cpu1", {{"ACTION_BASE", base}, {"ACTION_MULT", multiplier}, {"ACTION_FUNC", shape}}});
}

TEST(OrganizationTimer, IsFullButNotDueUntilArmed) {
    auto timer = timerOf("100");
    // A timer that was never armed has nothing left to wait for, so it reads as full at level 4,
    // yet it must not trigger an action.
    timer.restartFrom(SimpleTimerComponent::NEVER_ARMED, 300);
    EXPECT_FALSE(timer.isDue());
    EXPECT_EQ(timer.get_secondsLeft(), 0);
    EXPECT_EQ(timer.get_currentLevel(), 4);

    timer.start(0);
    EXPECT_TRUE(timer.isDue()) << "a linear curve gives no length without provinces";
    timer.stop();
    EXPECT_EQ(timer.get_progress(), 1);
}

TEST(OrganizationTimer, KeepsItsLengthWhileStartedAndRunsOnWhileStopped) {
    auto timer = timerOf("30", "2,0", "EXP");
    timer.start(2);
    passSeconds(60);
    // Arming anew for five provinces would take 960 seconds. The timer is already started, so the
    // call changes nothing and 60 of the 120 remain.
    timer.start(5);
    EXPECT_NEAR(timer.get_secondsLeft(), 60, MICROSECOND);

    timer.stop();
    passSeconds(30);
    // Stopped, it still went from 60 to 90 of 120 seconds.
    EXPECT_NEAR(timer.get_progress(), 0.75, MICROSECOND);
    passSeconds(30);
    EXPECT_EQ(timer.get_progress(), 1);
    EXPECT_FALSE(timer.isDue());
}

TEST(OrganizationTimer, MeasuresTheWayBetweenQuarterMarks) {
    auto timer = timerOf("100");
    timer.start(1);
    EXPECT_EQ(timer.get_secondsToPreviousLevel(), 0);
    passSeconds(30);
    EXPECT_EQ(timer.get_currentLevel(), 1);
    // Of 100 seconds 30 have passed: the mark at 50 is 20 ahead, and the one at 25 is 5 behind.
    EXPECT_NEAR(timer.get_secondsToNextLevel(), 20, MICROSECOND);
    EXPECT_NEAR(timer.get_secondsToPreviousLevel(), 5, MICROSECOND);
    timer.finishNow();
    EXPECT_TRUE(timer.isDue());
    EXPECT_EQ(timer.get_secondsToNextLevel(), 0);
}

TEST(OrganizationTimer, SetToAMarkIsAtThatLevelWhateverTheLength) {
    for (int provinces = 1; provinces <= 12; ++provinces) {
        auto timer = timerOf("180", "1,17", "EXP");
        timer.start(provinces);
        for (int level = 0; level <= 4; ++level) {
            // Milliseconds, chosen to move the clock to uneven times. With lengths that aren't
            // round either, a progress set to a mark could otherwise read back just below it and
            // lose a level.
            platform::Clock::get_instance().advance(137);
            timer.set_progress(level / 4.0);
            EXPECT_EQ(timer.get_currentLevel(), level) << provinces << " provinces";
            EXPECT_NEAR(timer.get_secondsLeft(), timer.get_totalSeconds() * (4 - level) / 4, MICROSECOND);
        }
    }
}

TEST(OrganizationTimer, ResumingGivesGraceOnlyWhenItRanOut) {
    auto timer = timerOf("100");
    const double anHourAgo = SimpleTimerComponent::get_currentTime() - 3600;
    timer.restartFrom(anHourAgo, 200);
    EXPECT_TRUE(timer.isDue());

    timer.resume(true);
    EXPECT_NEAR(timer.get_secondsLeft(), 3, MICROSECOND);
    // Time is left now, so resuming changes nothing, whatever the flag.
    timer.resume(false);
    EXPECT_NEAR(timer.get_secondsLeft(), 3, MICROSECOND);

    timer.restartFrom(anHourAgo, 200);
    timer.stop();
    // Fixes the draw that this kind of resume makes, so the grace is exactly 30 seconds.
    platform::scriptRandom({0.25});
    timer.resume(false);
    EXPECT_NEAR(timer.get_secondsLeft(), 30, MICROSECOND);
}

TEST(OrganizationTimer, IsNeverDueFurtherFromNowThanItsLength) {
    constexpr std::int64_t HOUR = 3'600'000, YEAR = 365 * 24 * HOUR;
    auto& clock = platform::Clock::get_instance();
    // Covers a clock far ahead, one hour ahead and one hour behind. A timer armed a year ahead
    // would be due in a year once the clock is right, so its moment must be pulled back to at most
    // 600 seconds from now.
    for (const std::int64_t error : {YEAR, HOUR, -HOUR}) {
        // One armed before the clock went wrong and stopped, as the map stops the player's; one armed while it was.
        auto armedRight = timerOf("600"), armedWrong = timerOf("600");
        armedRight.start(1);
        armedRight.stop();
        clock.shiftWallTime(error);
        armedWrong.start(1);
        const auto expectWithinLength = [&](const char* when) {
            for (const ActionTimerComponent* timer : {&armedRight, &armedWrong}) {
                EXPECT_LE(timer->get_actionTime(), SimpleTimerComponent::get_currentTime() + 600) << error << when;
                EXPECT_GE(timer->get_progress(), 0) << error << when;
            }
        };
        expectWithinLength(" with the clock wrong");
        clock.shiftWallTime(-error);
        expectWithinLength(" with the clock right again");
        passSeconds(600);
        EXPECT_TRUE(armedWrong.isDue()) << error;
        EXPECT_EQ(armedRight.get_progress(), 1) << error;
    }
}

TEST(OrganizationTimer, HoldsARestoredMomentWithinItsLengthAndKnowsTheLongestOfAnyRealm) {
    constexpr double YEAR = 365 * 24 * 3600.0;
    const struct {
        const char* why;
        ActionTimerComponent timer;
        // The longest need not be at 5 provinces: doubling gives 100 * 2^5 = 3200, but halving is
        // longest at none, with 100.
        double longest;  ///< For up to 5 provinces.
    } cases[] = {
        {"a length that grows with the provinces", timerOf("100", "2", "EXP"), 3200},
        {"a length that shrinks with them", timerOf("100", "0,5", "EXP"), 100},
        {"a length that grows in steps", timerOf("100", "1", "LINEAL"), 500},
    };
    // Copied, because the table is const and restartFrom changes the timer.
    for (auto row : cases) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(row.timer.get_longestLength(5), row.longest);
        row.timer.restartFrom(SimpleTimerComponent::get_currentTime() + YEAR, row.longest);
        EXPECT_EQ(row.timer.get_secondsLeft(), row.longest) << "a moment far ahead";
        EXPECT_EQ(row.timer.get_progress(), 0);
    }
}

}  // namespace
}  // namespace currentGame
