/*
 * Checks that the settings screen holds the pause until it is closed, even after a declined reset,
 * and that tapping a credit opens its page. The browser is a fake whose opened addresses are
 * collected and compared, while the page views are read from the driver's traces.
 */
#include "currentGame/states/popups/StateSettings.h"

#include <gmock/gmock.h>

#include "currentGame/gameController/GameController.h"
#include "platform/services/LaunchSettings.h"
#include "support/FakeBrowser.h"
#include "support/game/ScreenDriver.h"

namespace currentGame {
namespace {

TEST(SettingsScreen, KeepsTheGamePausedUntilItCloses) {
    support::ScreenDriver driver;
    driver.open<StateSettings>();
    driver.runFor(0.6);
    driver.screenshot("settings-restart", 2);
    driver.tap("ResetGame");
    driver.runFor(0.6);
    driver.tap("NoButton");
    // Comes after the reset was declined: neither that nor the activation may close the settings
    // or let the game run on.
    driver.activate();
    driver.runFor(0.6);
    EXPECT_NE(driver.current<StateSettings>(), nullptr);
    EXPECT_TRUE(varesk::State::inPause());

    driver.tap("CloseButton");
    EXPECT_THAT(driver.screens.get_stateStack(), testing::IsEmpty());
    EXPECT_FALSE(varesk::State::inPause() || GameController::get_instance().get_paused());
}

TEST(SettingsScreen, ACreditOpensItsPageIfItHasOne) {
    const support::FakeBrowser browser;
    auto& settings = platform::LaunchSettings::get_instance();
    settings.makerCredit.url = "https://maker.example";
    settings.soundCredit.url = "https://sounds.example/forge";
    support::ScreenDriver driver;
    driver.open<StateSettings>();
    driver.runFor(0.6);
    driver.tapText("About");
    driver.runFor(0.6);
    driver.screenshot("settings-about", 2);

    driver.tapText("A game by");
    // The maker's address is opened with a ref parameter added, unlike the sound credit's, which
    // is opened exactly as set.
    EXPECT_EQ(browser.takeOpened(), "https://maker.example/?ref=Corvantis\n");
    // This credit is given no address here, so tapping it opens nothing and the next read holds
    // the sounds page alone. Its page view is still recorded.
    driver.tapText(settings.musicCredit.title);
    driver.tapText("Some sound effects from " + settings.soundCredit.title);
    EXPECT_EQ(browser.takeOpened(), "https://sounds.example/forge\n");
    EXPECT_THAT(driver.traces.pageViews("goToAbout-"), testing::ElementsAre("vaReskGames", "music", "sounds"));
}

}  // namespace
}  // namespace currentGame
