#include <gmock/gmock.h>

#include <limits>

#include "currentGame/gamestate/GameState.h"
#include "currentGame/states/boot/StateBoot.h"
#include "currentGame/states/boot/StateCheckGDPR.h"
#include "currentGame/states/boot/StateInitAssets.h"
#include "currentGame/states/boot/StatePreBoot.h"
#include "platform/assets/Assets.h"
#include "platform/core/Clock.h"
#include "platform/display/Bitmap.h"
#include "platform/services/Consent.h"
#include "platform/services/LaunchSettings.h"
#include "support/game/ScreenDriver.h"
#include "varesk/facades/CrashFacade.h"
#include "varesk/gamestate/GameStateManager.h"

namespace currentGame {
namespace {

using platform::Clock;

GameState storedRecord() {
    GameState record;
    record.fromObject(varesk::GameStateManager::get_instance().get_storedObject());
    return record;
}

struct BootScreens : testing::Test {
    BootScreens() {
        const auto backdrop =
            std::make_shared<platform::Bitmap>(platform::Assets::getBitmapData("ui/img/loadingScreen.png"));
        driver.stage().addChildAt(backdrop, 0);
    }

    /// Whether the screen asks to leave once the clock has moved on by that much.
    static bool leavesAfter(StateBoot& screen, std::int64_t milliseconds) {
        Clock::get_instance().advance(milliseconds);
        return screen.update() == varesk::State::NEXT_AND_DESTROY;
    }

    support::ScreenDriver driver;
};

TEST_F(BootScreens, WithoutAnOutsideAddressNoConsentIsAsked) {
    driver.open<StatePreBoot>();
    driver.step();
    const auto boot = driver.current<StateBoot>();
    ASSERT_TRUE(boot);
    EXPECT_FALSE(leavesAfter(*boot, 2000));
    EXPECT_TRUE(leavesAfter(*boot, 1));
    EXPECT_TRUE(std::dynamic_pointer_cast<StateInitAssets>(boot->get_nextState()));
}

TEST_F(BootScreens, WithAnOutsideAddressTheStartWaitsForConsent) {
    platform::LaunchSettings::get_instance().reportAddress = "http://127.0.0.1:9/";
    driver.open<StatePreBoot>();
    driver.runFor(3);
    ASSERT_TRUE(driver.current<StateCheckGDPR>());
    EXPECT_FALSE(platform::Consent::get_instance().isGiven());
    driver.screenshot("consent", 2);

    driver.tap("acceptButton");
    EXPECT_TRUE(platform::Consent::get_instance().isGiven());
    EXPECT_TRUE(driver.current<StateBoot>());
}

TEST_F(BootScreens, TheReportButtonSendsOneReportAndStretchesTheWait) {
    const auto reports = platform::LaunchSettings::get_instance().dataFolder / "reports";
    varesk::CrashFacade::get_instance().init();
    const auto boot = driver.open<StateBoot>();
    driver.runFor(1.9);
    const auto tappedAt = platform::runTime();
    driver.tap("bugReport1.png");
    driver.tap("bugReport2.png");
    EXPECT_FALSE(driver.find("bugReport1.png"));
    EXPECT_FALSE(std::filesystem::exists(reports));

    driver.runFor(2);
    driver.screenshot("report-sent");
    EXPECT_TRUE(driver.find("bugReport3.png"));
    EXPECT_FALSE(driver.find("bugReport2.png"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(reports), {}), 1);
    EXPECT_FALSE(leavesAfter(*boot, tappedAt + 10000 - platform::runTime()));
    EXPECT_TRUE(leavesAfter(*boot, 1));
}

TEST_F(BootScreens, TheBootScreenMayBeTakenDownUnstartedOrTwice) {
    StateBoot().destroy();
    const auto boot = driver.open<StateBoot>();
    boot->destroy();
    boot->destroy();
    EXPECT_FALSE(driver.find("bugReport1.png"));
}

TEST_F(BootScreens, TheBuiltInRecordReplacesTheSavedGame) {
    GameState::current().premiumCoins = 500;
    GameState::current().initialSessionDate = platform::Value::Date{1};
    varesk::GameStateManager::get_instance().save();

    StateBoot::loadExternalSave();
    EXPECT_EQ(storedRecord().premiumCoins, 10);
    EXPECT_FALSE(storedRecord().initialSessionDate);
    EXPECT_FALSE(driver.traces.contains("Skipped"));
}

TEST_F(BootScreens, AFirstPlayStartsAsANewPlayer) {
    driver.open<StateInitAssets>()->update();
    EXPECT_EQ(GameState::current().get_playSessions(), 1);
    EXPECT_TRUE(driver.traces.contains("page view /newPlayer/init"));
    EXPECT_TRUE(driver.traces.contains("Starting in MAIN with the difficulty choice"));
}

TEST_F(BootScreens, TheCountOfStartsStopsAtItsLargestNumber) {
    for (const double stored : {2147483646.0, 2147483647.0, 1e12}) {
        GameState::current().fromObject(platform::Value::Object{{"playSessions", stored}});
        StateInitAssets screen;
        screen.init(std::make_shared<platform::Sprite>());
        screen.update();
        EXPECT_EQ(storedRecord().get_playSessions(), std::numeric_limits<int>::max()) << stored;
    }
}

TEST_F(BootScreens, AFailedLoadStaysOnTheLoadingPicture) {
    driver.useFixtures("boot/broken");
    StateInitAssets screen;
    EXPECT_ANY_THROW(screen.init(std::make_shared<platform::Sprite>()));
    EXPECT_EQ(screen.update(), varesk::State::CONTINUE);
    EXPECT_EQ(GameState::current().get_playSessions(), 0);
}

struct SavedRealm {
    const char* name;
    std::string current;
    std::vector<std::string> unlocked;
    void (*addTo)(GameState&);
    std::string expected;
};

void PrintTo(const SavedRealm& row, std::ostream* out) {
    *out << row.name;
}

struct ContinuedGame : BootScreens, testing::WithParamInterface<SavedRealm> {};

TEST_P(ContinuedGame, StartsInARealmThatThePlayerMayBeIn) {
    const SavedRealm& saved = GetParam();
    GameState& record = GameState::current();
    record.set_firstPlay(false);
    record.set_currentScenario(saved.current);
    record.unlockedScenarios = saved.unlocked;
    if (saved.addTo) saved.addTo(record);
    varesk::GameStateManager::get_instance().save();

    driver.open<StateInitAssets>()->update();
    EXPECT_EQ(storedRecord().get_currentScenario(), saved.expected);
    EXPECT_TRUE(driver.traces.contains("page view /player/init"));
    EXPECT_EQ(driver.traces.contains("/player/Invading-With-Null-Forces-Bug"), saved.expected != saved.current);
    if (saved.expected != saved.current) {
        EXPECT_FALSE(storedRecord().battleInProgress);
    }
}

void invasion(GameState& record) {
    record.invadingFromScenario = "MAIN";
}
void duel(GameState& record) {
    record.battleInProgress = {"P1", "player1", "cpu1"};
}
void expedition(GameState& record) {
    record.expeditionInProgress = {"MAIN", "FROZEN", {"PEASANT"}};
}

INSTANTIATE_TEST_SUITE_P(, ContinuedGame,
                         testing::Values(SavedRealm{"Unlocked", "MAIN", {"MAIN", "GREEK"}, nullptr, "MAIN"},
                                         SavedRealm{"Locked", "FROZEN", {"MAIN", "GREEK"}, nullptr, "GREEK"},
                                         SavedRealm{"Invading", "FROZEN", {"MAIN"}, invasion, "FROZEN"},
                                         SavedRealm{"InADuel", "FROZEN", {"MAIN"}, duel, "FROZEN"},
                                         SavedRealm{"OnTheWay", "FROZEN", {"MAIN"}, expedition, "FROZEN"},
                                         SavedRealm{"Unknown", "MOON", {"MAIN", "GREEK", "MOON"}, duel, "MAIN"},
                                         SavedRealm{"NoneUnlocked", "GREEK", {}, nullptr, "MAIN"}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace currentGame
