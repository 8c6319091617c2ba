#include <gtest/gtest.h>

#include "currentGame/achievements/AchievementCatalogue.h"
#include "platform/core/Singleton.h"
#include "platform/services/Achievements.h"
#include "support/StageDriver.h"
#include "support/TraceLog.h"
#include "varesk/facades/AchievementsFacade.h"

namespace currentGame {
namespace {

using varesk::AchievementsFacade;

AchievementsFacade& start() {
    installAchievementCatalogue();
    AchievementsFacade::get_instance().init();
    return AchievementsFacade::get_instance();
}

TEST(Achievements, SurviveARestartAndWhatWasEarnedOutlastsLostSteps) {
    support::StageDriver driver;
    const TraceLog log;
    AchievementsFacade::get_instance().unlockAchievement("unit_ogre");
    EXPECT_TRUE(log.contains("ACHIEVEMENT UNLOCKED unit_ogre")) << "traced, but too early to count";

    AchievementsFacade& before = start();
    before.unlockAchievement("unit_peasant");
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

TEST(Achievements, TheListScrollsBetweenItsEndsAndCloses) {
    support::StageDriver driver;
    start().showAchievements();
    driver.drag({200, 300}, {200, 600});
    EXPECT_TRUE(driver.shows("Corvantis"));
    driver.drag({200, 600}, {200, 300});
    EXPECT_FALSE(driver.shows("Corvantis"));
    driver.drag({430, 200}, {430, 790});
    EXPECT_TRUE(driver.shows("Odin"));
    driver.wheel({200, 400}, 200);
    EXPECT_TRUE(driver.shows("Corvantis"));
    driver.tap("overlayClose");
    EXPECT_FALSE(driver.find("achievements"));
}

}  // namespace
}  // namespace currentGame
