/*
 * Plays the campaign through its screens: buttons are tapped by name, time is run or skipped, and
 * the results are read from the game's state, its texts and its traces. The Campaign fixture is
 * itself the Player that drives the game, and Defence extends it with a realm in which a strong
 * computer member is about to attack. Many tests end the game and start it again, since what has
 * been saved shows only then. The order of taps, waits and restarts is therefore part of what is
 * tested.
 */
#include <gtest/gtest.h>

#include "currentGame/events/FactionMemberEvent.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/gameController/GameController.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/media/SoundCatalogue.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/states/campaign/StateStrategicBattle.h"
#include "currentGame/states/campaign/StateStrategicMap.h"
#include "currentGame/states/popups/StatePreRateUsPopup.h"
#include "currentGame/tutorial/TutorialManager.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/toolkit/Component.h"
#include "support/HeldDisk.h"
#include "support/game/Player.h"
#include "varesk/media/MediaPlayer.h"
#include "varesk/statelib/StateManager.h"
#include "varesk/util/NumberUtil.h"

namespace currentGame {
namespace {

using namespace std::chrono_literals;
using support::Player;

class Campaign : public testing::Test, public Player {
protected:
    static IdleEngine& economy() { return *member().strategicInfo->idleEngine; }
    static int unitsOf(const std::string& id) { return StateStrategicBattle::getUnitsCount(member(id)); }

    // Starts a new game, so it has to come before any other preparation. The second army goes to
    // cpu2, the member that later attacks P2.
    void holdSecondProvince(const Army& mine, const Army& theirs) {
        startNewGame();
        giveProvince("P2");
        setArmy(mine);
        setArmy(theirs, "cpu2");
    }
};

TEST_F(Campaign, TheDifficultyIsAskedUntilItIsChosenAndThenKept) {
    start();
    // Nothing has been chosen yet, so the question must come back after a reopening.
    reopen();
    ASSERT_EQ(currentName(), "StateSelectDifficulty");
    EXPECT_TRUE(TutorialManager::get_instance().get_started());
    screenshot("difficulty", 2);
    tap("HardButton");
    waitForMap();
    EXPECT_EQ(traces.count("chooseDifficulty/DIFFICULT_HARD"), 1);

    kill();
    start();
    waitFor("StateInitialSummary");
    EXPECT_EQ(textOf("TreasureEarned"), "$ 0.00 ");
    EXPECT_FALSE(find("NewUnitsText"));
    screenshot("summary-empty", 2);
    EXPECT_EQ(GameState::current().get_settings().difficulty, DifficultyMode::DIFFICULT_HARD);
    EXPECT_EQ(ownerOf("P1"), "player1");
}

TEST_F(Campaign, EightHoursAwayAreSummedUpAndCanBeDoubled) {
    startNewGame();
    // The army is emptied so that the two peasants produced below are all it can hold after the
    // absence.
    setArmy({});
    setMoney(1000);
    economy().upgradeInfrastructure("ROCK_MINE", true);
    economy().upgradeFactory("TOWN", true);
    for (int count = 0; count < 2; ++count) ASSERT_GE(economy().produce("PEASANT"), 0);
    runFor(0.5);
    const double before = money();
    // The rate is per time unit, and the unit is in milliseconds. With a unit of 500 and a rate of
    // 2, this gives 4 per second.
    const double perSecond = economy().globalNetIncomeRate * 1000 / economy().get_timeUnit();

    reopen(8h);
    waitFor("StateInitialSummary");
    const double earned = economy().sessionMoneyEarned;
    // Eight hours are 28,800 seconds. The tolerance is five seconds' income, for the time that
    // passes around the reopening.
    EXPECT_NEAR(earned, perSecond * 8 * 3600, perSecond * 5);
    // The earnings shown follow the net rate while the money grows by the global rate, so the
    // ratio converts one into the other. With rates of 12 and 10, earnings of 1000 add 1200 to the
    // money.
    const double prestigeFactor = economy().globalIncomeRate / economy().globalNetIncomeRate;
    EXPECT_NEAR(money(), before + earned * prestigeFactor, perSecond * 5);
    EXPECT_EQ(textOf("TreasureEarned"), "$ " + varesk::NumberUtil::simplifyBigNumber(earned, true));
    EXPECT_EQ(get("NewUnits")->as<platform::toolkit::Component>()->get_numComponents(), 2);
    EXPECT_EQ(army(), (Army{{"PEASANT", 2}}));
    screenshot("summary", 2);

    const double single = money();
    tap("DoublesButton");
    runFor(1);
    tap("YesButton");
    waitFor("StateConfirmationPopup");
    tap("OkButton");
    waitFor("StateInitialSummary");
    // The comparison is exact to rounding, so any income during the pop-ups would break it. The
    // doubling adds the earnings as shown, without the prestige factor.
    EXPECT_DOUBLE_EQ(money(), single + earned) << "and the campaign stood still meanwhile";
    // The doubling is available once, so a second tap must leave the summary in front.
    tap("DoublesButton");
    step();
    EXPECT_EQ(currentName(), "StateInitialSummary");
    closeSummary();
    runFor(1);
    EXPECT_GT(money(), single + earned);
}

TEST_F(Campaign, NoTurnOfTheDoublingOrOfTheSummarysCloseWaitsForTheDisk) {
    startNewGame();
    setMoney(1000);
    economy().upgradeInfrastructure("ROCK_MINE", true);
    reopen(8h);
    waitFor("StateInitialSummary");
    // Taken before the doubling as the least amount to expect afterwards, since income may add to
    // it.
    const double doubled = money() + economy().sessionMoneyEarned;
    {
        // The disk is held for the length of this block. It has to be released before the game is
        // killed and started again below, where the save is read back.
        support::HeldDisk disk;
        tap("DoublesButton");
        runFor(1);
        tap("YesButton");
        waitFor("StateConfirmationPopup");
        // Proves that a save has reached the held disk, without which the next checks would pass
        // for want of any writing.
        ASSERT_TRUE(disk.waitUntilHolding()) << "the payment's save waited until the disk was done";
        tap("OkButton");
        closeSummary();
        EXPECT_TRUE(disk.isHolding()) << "a turn waited for the disk";
        EXPECT_EQ(disk.get_syncsOnItsThread(), 0);
    }
    kill();
    start();
    EXPECT_GE(money(), doubled) << "the doubling is saved";
}

TEST_F(Campaign, GoingToTheBackgroundSavesAndSchedulesTheRemindersThatApply) {
    startNewGame();
    // A reference, so the sizes read below are those after the latest deactivation.
    const auto& pending = platform::DesktopNotifications::get_instance().get_pending();
    setMoney(1000);
    economy().upgradeFactory("TOWN", true);
    economy().produce("PEASANT");
    deactivate();
    EXPECT_EQ(pending.size(), 5U);
    activate();

    skip(1h);
    setMoney(4321);
    // The money was set just before, so the save made here is the one that can hold 4321 after the
    // kill.
    deactivate();
    EXPECT_EQ(pending.size(), 3U) << "organized, and with an empty queue";
    kill();
    start();
    EXPECT_EQ(money(), 4321);
}

TEST_F(Campaign, PlayIsSavedEveryHalfMinuteEvenUnderAPopUpAndWhenTheEconomyComesInFront) {
    startNewGame();
    setArmy({{"DRAGON", 3}});
    const long saves = traces.count("Saved player1");
    // In 65 seconds the half-minute save falls due twice, at about 30 and 60.
    runFor(65);
    EXPECT_EQ(traces.count("Saved player1") - saves, 2);
    kill();
    start();
    EXPECT_EQ(army(), (Army{{"DRAGON", 3}})) << "a kill costs at most half a minute of play";

    // The summary is still open after the start. The number of dragons differs from step to step,
    // so an older save cannot pass for the expected one.
    setArmy({{"DRAGON", 4}});
    runFor(31);
    kill();
    start();
    EXPECT_EQ(army(), (Army{{"DRAGON", 4}})) << "also under the welcome-back summary, which holds the game";

    closeSummary();
    setArmy({{"DRAGON", 5}});
    // The kill follows without half a minute of play, so the change of screen itself must have
    // saved the five dragons.
    openEconomy();
    kill();
    start();
    EXPECT_EQ(army(), (Army{{"DRAGON", 5}}));
}

TEST_F(Campaign, AnAttackThatFindsThePlayerOnTheEconomyScreenCanBeDefended) {
    holdSecondProvince({{"DRAGON", 3}}, {{"PEASANT", 2}});
    // The attack arrives while another screen is in front. The game has to return to the map first
    // and go on to the duel from there.
    openEconomy();
    launchAttack("cpu2", "P2");
    runFor(1.5);
    EXPECT_EQ(currentName(), "StateStrategicMap");
    waitFor("StateStrategicBattle");
    screenshot("duel-defence", 2);
    const double before = money();
    ASSERT_TRUE(fight());
    EXPECT_TRUE(shows("Our army successfully defended"));
    EXPECT_EQ(money(), before);
    screenshot("defended", 2);
    leaveResult();
    EXPECT_EQ(ownerOf("P2"), "player1");
}

TEST_F(Campaign, AnAttackUnderAPopUpWaitsForItAndARetreatGivesTheProvinceUp) {
    holdSecondProvince({{"KNIGHT", 2}}, {{"KNIGHT", 2}});
    // The tap opens a pop-up that stays open for the five seconds in which the attack comes, and
    // NoButton closes it.
    tap("FastTimerButton");
    launchAttack("cpu2", "P2");
    runFor(5);
    tap("NoButton");
    waitFor("StateStrategicBattle");
    EXPECT_EQ(traces.count("defends/"), 1);

    tap("ContinueButton");
    tap("RetreatButton");
    waitFor("StateLevelLose");
    EXPECT_TRUE(shows("Our army was defeated and " + member("cpu2").name + " conquered"));
    // The loss must also have been saved. The retreat costs the province but none of the knights.
    reopen();
    closeSummary();
    EXPECT_EQ(ownerOf("P2"), "cpu2");
    EXPECT_EQ(army(), (Army{{"KNIGHT", 2}}));
}

// In both fights cpu2 attacks P3, held by cpu1. The first leaves the province where it was, which
// the second relies on, and both armies are filled up to six before each.
TEST_F(Campaign, AFightBetweenComputerMembersSettlesOnItsOwn) {
    startNewGame();
    const struct {
        const char *attacking, *defending, *winner, *loser, *news;
    } fights[] = {{"PEASANT", "DRAGON", "cpu1", "cpu2", "Defended"},
                  {"DRAGON", "PEASANT", "cpu2", "cpu1", "Conquered"}};
    for (const auto& fight : fights) {
        SCOPED_TRACE(fight.news);
        setArmy({{fight.attacking, 6}}, "cpu2");
        setArmy({{fight.defending, 6}}, "cpu1");
        launchAttack("cpu2", "P3");
        // At this moment the fight is still open: the player cannot attack, and all 6 + 6 units
        // are still counted.
        runFor(2.8);
        EXPECT_FALSE(member().strategicInfo->get_canAttack());
        EXPECT_EQ(unitsOf("cpu1") + unitsOf("cpu2"), 12);

        waitForMap();
        EXPECT_EQ(ownerOf("P3"), fight.winner);
        EXPECT_TRUE(shows(fight.news));
        // The outcome is partly random, so ranges are checked: the winner keeps 4 or 5 of 6, the
        // loser at least 3 but no more than the winner.
        EXPECT_TRUE(unitsOf(fight.winner) == 4 || unitsOf(fight.winner) == 5);
        EXPECT_TRUE(unitsOf(fight.loser) >= 3 && unitsOf(fight.loser) <= unitsOf(fight.winner));
        for (const char* id : {"player1", "cpu1", "cpu3"}) {
            EXPECT_TRUE(member(id).strategicInfo->get_actionTimer().get_started()) << id;
        }
    }
}

TEST_F(Campaign, TheRealmIsReportedWonOnce) {
    startNewGame();
    int reports = 0;
    const auto listener = member().eventDispatcher.addEventListener(
        FactionMemberEvent::EVENT_FACTION_MEMBER_WON_ALL_PROVINCES, [&reports] { ++reports; });
    for (const std::string& id : ProvincesManager::get_instance().allProvincesIds()) {
        // A frame passes before the check, so a report set off too early by the previous province
        // would be seen.
        step();
        EXPECT_EQ(reports, 0);
        giveProvince(id);
    }
    step(10);
    EXPECT_EQ(reports, 1);
}

TEST_F(Campaign, ComputerMembersGoToWarByThemselves) {
    startNewGame(DifficultyMode::DIFFICULT_IRONMAN);
    setArmy({{"DRAGON", 30}}, "cpu2");
    // A reference that follows the conquests, whereas the size at the start is copied. The loop
    // ends at the first gain or after 300 minutes.
    const auto& held = member("cpu2").strategicInfo->get_provinces();
    const std::size_t atFirst = held.size();
    for (int minutes = 0; minutes < 300 && held.size() <= atFirst; ++minutes) skip(1min);
    EXPECT_GT(held.size(), atFirst);
}

/// The player holds all that a mighty computer member does not, and that member has just announced an attack.
class Defence : public Campaign {
protected:
    void SetUp() override {
        startNewGame(DifficultyMode::DIFFICULT_IRONMAN);
        // With all other provinces in the player's hands, cpu2 has nobody else to attack. One
        // peasant against thirty dragons also settles how the duels end.
        for (const std::string& id : ProvincesManager::get_instance().allProvincesIds()) {
            if (ownerOf(id) != "cpu2") giveProvince(id);
        }
        setArmy({{"PEASANT", 1}});
        setArmy({{"DRAGON", 30}}, "cpu2");
        skip(1h);
        for (int tries = 0; !shows("Preparing to attack..."); ++tries) {
            // Gives up after 100 waits of two minutes. A fatal failure in SetUp keeps the test
            // body from running.
            ASSERT_LT(tries, 100);
            skip(2min);
        }
    }
    bool warningComes() {
        return runUntil([this] { return find("underAttack") != nullptr; }, 11);
    }
    void expectDuel() {
        waitFor("StateStrategicBattle");
        // The attacker's name tells this duel from one that the player began.
        EXPECT_EQ(textOf("AttackerName"), member("cpu2").name);
    }
};

TEST_F(Defence, WaitsWhileTheWindowIsInTheBackground) {
    deactivate();
    skip(1h);
    EXPECT_FALSE(find("underAttack"));
    activate();
    ASSERT_TRUE(warningComes());
    deactivate();
    runFor(3);
    EXPECT_EQ(currentName(), "StateStrategicMap");
    activate();
    expectDuel();
    EXPECT_EQ(traces.count("defends/"), 1);
    // Copied while the battle is in progress, because the owner is checked after the result has
    // been left.
    const std::string province = GameState::current().battleInProgress->province;
    ASSERT_FALSE(fight());
    leaveResult();
    EXPECT_EQ(ownerOf(province), "cpu2");
}

TEST_F(Defence, IsNotEscapedByClosingTheGameOnTheWarning) {
    ASSERT_TRUE(warningComes());
    close();
    launch();
    // The duel may begin in the background, but its music has to wait until the window is active
    // again.
    deactivate();  // The player looks elsewhere while it loads.
    expectDuel();
    EXPECT_FALSE(varesk::MediaPlayer::get_instance().isPlaying(MUSIC_BATTLE));
    activate();
    EXPECT_TRUE(varesk::MediaPlayer::get_instance().isPlaying(MUSIC_BATTLE));
}

TEST_F(Defence, BeginsBeneathTheAchievementsAndWaitsForThePlayer) {
    tap("AchievementsButton");
    expectDuel();
    tap("overlayClose");
    EXPECT_FALSE(fight());
}

TEST_F(Defence, FollowsAVideoWhoseRewardIsKept) {
    const double diamonds = GameState::current().premiumCoins;
    tap("premiumCoins/buyButton");
    runFor(0.6);
    tap("YesButton");
    ASSERT_TRUE(find("interlude"));
    skip(1min);
    expectDuel();
    // The kill comes during the duel, so the reward of 15 must have been saved before it ended.
    kill();
    start();
    EXPECT_EQ(GameState::current().premiumCoins, diamonds + 15);
}

TEST_F(Defence, FollowsAChainOfPopUpsThatItInterrupts) {
    map().openPopup(std::make_shared<StatePreRateUsPopup>());
    skip(1min);
    for (const char* answer : {"YesButton", "NoButton"}) {
        tap(answer);
        runFor(1);
    }
    EXPECT_FALSE(find("underAttack"));
    tap("OkButton");  // This ends the pause, frames before the last of the chain has gone.
    expectDuel();
    EXPECT_TRUE(screens().get_stateStack().empty());
    EXPECT_FALSE(GameController::get_instance().get_paused());
}

TEST_F(Defence, FollowsThePlayersOwnDuel) {
    // The player attacks first here. The announced attack must wait through that duel, and its
    // warning comes after the result is closed.
    map().gotoTacticaBattle(member(), {&member()}, {&member("cpu2")}, member("cpu2").strategicInfo->get_provinces()[0]);
    waitFor("StateStrategicBattle");
    skip(1min);
    ASSERT_FALSE(fight());
    tap("ContinueButton");
    ASSERT_TRUE(warningComes());
    expectDuel();
}

}  // namespace
}  // namespace currentGame
