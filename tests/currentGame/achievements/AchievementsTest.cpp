/*
 * Sends unlocks and progress through the achievements facade and checks what is left after a
 * restart, which is played by destroying the singletons and calling start() again. Changes are
 * written on another thread, so a test either waits with finishWrites, where nullopt means that no
 * failure is reported, or lets the end of the singletons complete the work. Results are read from
 * the platform service or from the text on the stage.
 */
#include <gtest/gtest.h>

#include <thread>

#include "currentGame/achievements/AchievementCatalogue.h"
#include "platform/core/Singleton.h"
#include "platform/services/Achievements.h"
#include "support/FullDisk.h"
#include "support/HeldDisk.h"
#include "support/StageDriver.h"
#include "support/TraceLog.h"
#include "varesk/facades/AchievementsFacade.h"

namespace currentGame {
namespace {

using varesk::AchievementsFacade;

// Stands for a launch of the game: the catalogue goes in first, then init. After destroySingletons
// it has to be called again, and references from before are not used any more.
AchievementsFacade& start() {
    installAchievementCatalogue();
    AchievementsFacade::get_instance().init();
    return AchievementsFacade::get_instance();
}

TEST(Achievements, SurviveARestartAndWhatWasEarnedOutlastsLostSteps) {
    support::StageDriver driver;
    const TraceLog log;
    // Comes before init, so it leaves a trace but no achievement: the list below counts 2, not 3.
    AchievementsFacade::get_instance().unlockAchievement("unit_ogre");
    EXPECT_TRUE(log.contains("ACHIEVEMENT UNLOCKED unit_ogre")) << "traced, but too early to count";

    AchievementsFacade& before = start();
    before.unlockAchievement("unit_peasant");
    // Reaching 1000 earns the achievement, and falling back to 1 does not take it away. The
    // unearned realm_frozen simply follows the news: 7, then 4, then one more makes the 5 on the
    // stage.
    before.updateAchievementProgress("realm_main", 1000);
    before.updateAchievementProgress("realm_main", 1);
    before.updateAchievementProgress("realm_frozen", 7);
    before.updateAchievementProgress("realm_frozen", 4);
    before.incrementAchievementProgres("realm_frozen", 1);
    platform::destroySingletons();

    start().showAchievements();
    driver.step();
    driver.screenshot("achievements", 2);
    EXPECT_TRUE(driver.shows("2 of "));
    EXPECT_TRUE(driver.shows("5 / "));
}

TEST(Achievements, AreWrittenWithoutWaitingForTheDiskAndFinishedAsTheGameEnds) {
    AchievementsFacade& facade = start();
    support::HeldDisk disk;
    facade.unlockAchievement("unit_peasant");
    ASSERT_TRUE(disk.waitUntilHolding()) << "the unlock waited until the disk was done";
    facade.updateAchievementProgress("realm_main", 3);
    EXPECT_TRUE(disk.isHolding()) << "a change waited for the one before it";
    EXPECT_EQ(disk.get_syncsOnItsThread(), 0);

    // finishWrites blocks while the disk is held, so the release has to come from a second thread.
    // The jthread is declared after disk and therefore joins before disk is destroyed.
    const std::jthread releasing([&disk] { disk.release(); });
    EXPECT_EQ(platform::Achievements::finishWrites(), std::nullopt);
    platform::destroySingletons();
    start();
    EXPECT_TRUE(platform::Achievements::get_instance().progressOf("unit_peasant").unlocked);
    EXPECT_EQ(platform::Achievements::get_instance().progressOf("realm_main").steps, 3);
}

TEST(Achievements, AWriteThatFailedIsToldAndTriedAgainByTheSameNews) {
    support::StageDriver driver;
    AchievementsFacade& facade = start();
    {
        // The disk is full only within these braces, so the second unlock finds room.
        const support::FullDisk full(0);
        facade.unlockAchievement("unit_peasant");
        // The failure is known between two frames, once the writing thread has met it.
        for (int tries = 0; tries < 2000 && !driver.shows("could not be written"); ++tries) {
            // 2000 waits of 5 ms give the writing thread about ten seconds, and the step after
            // each wait lets the message reach the stage.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            driver.step();
        }
        ASSERT_TRUE(driver.shows("could not be written"));
    }
    // Must not be dropped as old news, or the restart below would find the achievement locked.
    facade.unlockAchievement("unit_peasant");
    EXPECT_EQ(platform::Achievements::finishWrites(), std::nullopt);
    platform::destroySingletons();
    start();
    EXPECT_TRUE(platform::Achievements::get_instance().progressOf("unit_peasant").unlocked);
}

TEST(Achievements, TheListScrollsBetweenItsEndsAndCloses) {
    support::StageDriver driver;
    start().showAchievements();
    // The list is already at its top, so pulling it down moves nothing. Pulling it up then takes
    // the first entry out of sight.
    driver.drag({200, 300}, {200, 600});
    EXPECT_TRUE(driver.shows("Corvantis"));
    driver.drag({200, 600}, {200, 300});
    EXPECT_FALSE(driver.shows("Corvantis"));
    // At x = 430 a downward drag leads to the far end, as on a scroll bar and opposite to a pull
    // on the list itself.
    driver.drag({430, 200}, {430, 790});
    EXPECT_TRUE(driver.shows("Odin"));
    driver.wheel({200, 400}, 200);
    EXPECT_TRUE(driver.shows("Corvantis"));
    driver.tap("overlayClose");
    EXPECT_FALSE(driver.find("achievements"));
}

}  // namespace
}  // namespace currentGame
