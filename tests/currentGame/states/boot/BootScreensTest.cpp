/*
 * Checks the screens from program start to the first realm: the consent question, the boot
 * screen's wait and report button, and the loading screen that continues or repairs a saved game.
 * Some tests let the screen driver run the screens, others call init() and update() directly to
 * catch the exact moment or result. Progress is judged mostly by the stored record and by traced
 * page views. The parameterised suite at the end saves a damaged or unusual record, starts from it
 * and compares the realm entered and the repairs reported.
 */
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
#include "platform/display/Sprite.h"
#include "platform/services/Consent.h"
#include "platform/services/LaunchSettings.h"
#include "support/game/ScreenDriver.h"
#include "varesk/facades/CrashFacade.h"
#include "varesk/gamestate/GameStateManager.h"

namespace currentGame {
namespace {

using platform::Clock;

// Builds a separate record from what the manager has stored, so that a change made only to the
// live record does not pass for a saved one.
GameState storedRecord() {
    GameState record;
    record.fromObject(varesk::GameStateManager::get_instance().get_storedObject());
    return record;
}

struct BootScreens : testing::Test {
    BootScreens() {
        const auto backdrop =
            std::make_shared<platform::Bitmap>(platform::Assets::getBitmapData("ui/img/loadingScreen.png"));
        // Index 0 puts the picture behind whatever the screens add later.
        driver.stage().addChildAt(backdrop, 0);
    }

    /// Whether the screen asks to leave once the clock has moved on by that much.
    static bool leavesAfter(StateBoot& screen, std::int64_t milliseconds) {
        // Only the clock moves here, and update() is called once by hand, which pins the limit
        // down to a millisecond. Successive calls add up.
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
    // The wait has to be exceeded: at 2000 milliseconds the screen stays, and one more makes it
    // leave.
    EXPECT_FALSE(leavesAfter(*boot, 2000));
    EXPECT_TRUE(leavesAfter(*boot, 1));
    EXPECT_TRUE(std::dynamic_pointer_cast<StateInitAssets>(boot->get_nextState()));
}

TEST_F(BootScreens, WithAnOutsideAddressTheStartWaitsForConsent) {
    // Has to be set before the first screen opens, since that screen decides whether to ask.
    platform::LaunchSettings::get_instance().reportAddress = "http://127.0.0.1:9/";
    driver.open<StatePreBoot>();
    // Longer than the boot screen's own two seconds, so the question really waits for an answer.
    driver.runFor(3);
    ASSERT_TRUE(driver.current<StateCheckGDPR>());
    EXPECT_FALSE(platform::Consent::get_instance().isGiven());
    driver.screenshot("consent", 2);

    driver.tap("acceptButton");
    EXPECT_TRUE(platform::Consent::get_instance().isGiven());
    EXPECT_TRUE(driver.current<StateBoot>());
}

TEST_F(BootScreens, SendingNothingIsAnAnswerThatIsKept) {
    platform::LaunchSettings::get_instance().reportAddress = "http://127.0.0.1:9/";
    driver.open<StatePreBoot>();
    driver.runFor(3);
    driver.tap("declineButton");
    EXPECT_FALSE(platform::Consent::get_instance().allowsSendingTo("http://127.0.0.1:9/"));
    EXPECT_TRUE(driver.current<StateBoot>());

    // Starts over with the answer already stored; this time a single step leads past the question.
    driver.open<StatePreBoot>();
    driver.step();
    EXPECT_TRUE(driver.current<StateBoot>()) << "the question is not asked again";
}

TEST_F(BootScreens, TheReportButtonSendsOneReportAndStretchesTheWait) {
    const auto reports = platform::LaunchSettings::get_instance().dataFolder / "reports";
    varesk::CrashFacade::get_instance().init();
    const auto boot = driver.open<StateBoot>();
    // Just short of the two seconds after which the screen would leave by itself.
    driver.runFor(1.9);
    const auto tappedAt = platform::runTime();
    driver.tap("bugReport1.png");
    // The first tap has changed the button's picture. A tap on the new one must not send a second
    // report.
    driver.tap("bugReport2.png");
    EXPECT_FALSE(driver.find("bugReport1.png"));
    // The tap only starts the sending; the folder appears while the screen runs on.
    EXPECT_FALSE(std::filesystem::exists(reports));

    driver.runFor(2);
    driver.screenshot("report-sent");
    EXPECT_TRUE(driver.find("bugReport3.png"));
    EXPECT_FALSE(driver.find("bugReport2.png"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(reports), {}), 1);
    // The wait now ends 10 seconds after the tap. The difference is what remains of them: had
    // exactly 2 seconds gone by, 8000 milliseconds would be left.
    EXPECT_FALSE(leavesAfter(*boot, tappedAt + 10000 - platform::runTime()));
    EXPECT_TRUE(leavesAfter(*boot, 1));
}

TEST_F(BootScreens, TheBootScreenMayBeTakenDownUnstartedOrTwice) {
    // This screen was never initialised, so destroy() finds nothing that init() would have made.
    StateBoot().destroy();
    const auto boot = driver.open<StateBoot>();
    boot->destroy();
    boot->destroy();
    EXPECT_FALSE(driver.find("bugReport1.png"));
}

TEST_F(BootScreens, TheBuiltInRecordReplacesTheSavedGame) {
    // Both values differ from those of the built-in record, so either one surviving would show
    // that the save was not replaced.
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
    // One below the largest int, the largest itself, and a number far beyond int. The first may
    // still count up by one; the others have to stop there instead of overflowing.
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
    // The broken fixtures make init() throw, yet update() may still be called afterwards. It has
    // to keep the screen, and the failed start is not counted as a session.
    EXPECT_ANY_THROW(screen.init(std::make_shared<platform::Sprite>()));
    EXPECT_EQ(screen.update(), varesk::State::CONTINUE);
    EXPECT_EQ(GameState::current().get_playSessions(), 0);
}

// One saved game with the outcome expected from it. The realm and the unlocked list are set first;
// addTo then adds a duel, an invasion or an expedition and may be null.
struct SavedRealm {
    const char* name;
    std::string current;
    std::vector<std::string> unlocked;
    void (*addTo)(GameState&);
    std::string expected;
    std::vector<std::string> repairs;  ///< The page views of repairs, in order.
};

// GoogleTest finds this by argument lookup. PrintToStringParamName() turns its output into the
// test's name, so row names must be unique and free of spaces and punctuation.
void PrintTo(const SavedRealm& row, std::ostream* out) {
    *out << row.name;
}

/// The page views of the repairs that the trace holds.
std::vector<std::string> repairsReported(const TraceLog& traces) {
    std::vector<std::string> repairs = traces.pageViews();
    // Ordinary page views such as /player/init are traced too; the ending tells the repairs apart,
    // and their order is kept.
    std::erase_if(repairs, [](const std::string& path) { return !path.ends_with("-Bug"); });
    return repairs;
}

// Reported without the folder that the other repairs have, but with the same ending, so the filter
// above keeps it.
const char* const LOCKED = "Invading-With-Null-Forces-Bug";
const char* const NO_ARMY = "bugs/Expeditionary-Units-Bug";
const char* const UNKNOWN_UNLOCKED = "bugs/Unknown-Unlocked-Scenario-Bug";

struct ContinuedGame : BootScreens, testing::WithParamInterface<SavedRealm> {};

TEST_P(ContinuedGame, StartsInARealmThatThePlayerMayBeInAndReportsEachRepair) {
    const SavedRealm& saved = GetParam();
    GameState& record = GameState::current();
    // Otherwise the start would take the path of a new player.
    record.set_firstPlay(false);
    record.set_currentScenario(saved.current);
    record.unlockedScenarios = saved.unlocked;
    if (saved.addTo) saved.addTo(record);
    // The start is to work from the stored game, so the prepared record has to be saved first.
    varesk::GameStateManager::get_instance().save();

    const auto assets = driver.open<StateInitAssets>();
    assets->update();
    // The following screen is initialised by hand, because the record and the repairs are compared
    // only after both screens have done their part.
    assets->get_nextState()->init(std::make_shared<platform::Sprite>());
    EXPECT_EQ(storedRecord().get_currentScenario(), saved.expected);
    EXPECT_TRUE(driver.traces.contains("page view /player/init"));
    EXPECT_EQ(repairsReported(driver.traces), saved.repairs);
    if (std::ranges::find(saved.repairs, LOCKED) != saved.repairs.end()) {
        EXPECT_FALSE(storedRecord().battleInProgress);  // Whatever duel there was belonged to the realm left.
    }
}

void invasion(GameState& record) {
    record.invadingFromScenario = "MAIN";
}
void duel(GameState& record) {
    record.battleInProgress = {"P1", "player1", "cpu1"};
}
// Neither side is the player, which makes it a duel that cannot be continued.
void duelOfTwoComputers(GameState& record) {
    record.battleInProgress = {"P1", "cpu1", "cpu2"};
}
void expedition(GameState& record) {
    record.expeditionInProgress = {"MAIN", "FROZEN", {"PEASANT"}};
}
// Only the destination is unknown. The expedition is dropped with one report and the player stays
// in MAIN.
void expeditionToNowhere(GameState& record) {
    record.expeditionInProgress = {"MAIN", "MOON", {"PEASANT"}};
}
// With both ends unknown there are two reports, one for each.
void expeditionBetweenNowheres(GameState& record) {
    record.expeditionInProgress = {"MARS", "MOON", {"PEASANT"}};
}
// The realms are fine but the unit is not. The journey still ends in FROZEN, and the missing army
// is reported as well.
void expeditionOfStrangers(GameState& record) {
    record.expeditionInProgress = {"MAIN", "FROZEN", {"UNICORN"}};
}

// A locked realm may be kept if an invasion, a duel or an expedition explains why the player is
// there; otherwise the start falls back to MAIN, even where GREEK comes first in the list or
// nothing is unlocked. Repairs can build on each other: for the duel in MOON, the unknown name is
// reported among the unlocked realms, then the invasion of it, and then the realm counts as
// locked.
INSTANTIATE_TEST_SUITE_P(
    , ContinuedGame,
    testing::Values(
        SavedRealm{"Unlocked", "MAIN", {"MAIN", "GREEK"}, nullptr, "MAIN", {}},
        SavedRealm{"Locked", "FROZEN", {"GREEK", "MAIN"}, nullptr, "MAIN", {LOCKED}},
        // A stored invasion without its duel is entered as a new one, with the army that an invasion is given.
        SavedRealm{"Invading", "FROZEN", {"MAIN"}, invasion, "FROZEN", {NO_ARMY}},
        SavedRealm{"InADuel", "FROZEN", {"MAIN"}, duel, "FROZEN", {}},
        SavedRealm{"OnTheWay", "FROZEN", {"MAIN"}, expedition, "FROZEN", {}},
        SavedRealm{"UnknownUnlocked", "MAIN", {"MAIN", "MOON"}, nullptr, "MAIN", {UNKNOWN_UNLOCKED}},
        SavedRealm{"DuelInAnUnknownRealm",
                   "MOON",
                   {"GREEK", "MAIN", "MOON"},
                   duel,
                   "MAIN",
                   {UNKNOWN_UNLOCKED, "bugs/Invading-Unknown-Scenario-Bug", LOCKED}},
        SavedRealm{"NoneUnlocked", "GREEK", {}, nullptr, "MAIN", {"bugs/No-Unlocked-Scenario-Bug", LOCKED}},
        SavedRealm{
            "DuelOfTwoComputers", "MAIN", {"MAIN"}, duelOfTwoComputers, "MAIN", {"bugs/Broken-Battle-In-Progress-Bug"}},
        SavedRealm{"ExpeditionToNowhere",
                   "MAIN",
                   {"MAIN"},
                   expeditionToNowhere,
                   "MAIN",
                   {"bugs/Unknown-Expedition-Scenario-Bug"}},
        SavedRealm{"ExpeditionBetweenNowheres",
                   "MAIN",
                   {"MAIN"},
                   expeditionBetweenNowheres,
                   "MAIN",
                   {"bugs/Unknown-Expedition-Scenario-Bug", "bugs/Unknown-Scenario-Bug"}},
        SavedRealm{"ExpeditionOfStrangers",
                   "MAIN",
                   {"MAIN"},
                   expeditionOfStrangers,
                   "FROZEN",
                   {"bugs/Unknown-Expeditionary-Unit-Bug", NO_ARMY}}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace currentGame
