/*
 * Tests the strategic state of a member: its provinces, economy, attack gate, action dial and the
 * text snapshot that carries them across a restart. Most tests act on player1 in the fixture realm
 * through info(), engine() and snapshot(), which look the member up on each call and so stay valid
 * after the realm is entered again. The snapshot tests take a sound text from playedSnapshot(),
 * alter it and feed it back through load(). Time is virtual: passSeconds() moves the game on, and
 * shiftWallTime() moves the wall clock alone, which must be undone before the next case.
 */
#include "currentGame/factions/info/StrategicInfo.h"

#include <gmock/gmock.h>

#include "currentGame/events/FactionMemberEvent.h"
#include "currentGame/factions/info/MemberSnapshot.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/gamestate/GameStateController.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/utils/StrategicInfoUtils.h"
#include "platform/core/Clock.h"
#include "platform/core/Strings.h"
#include "support/TraceLog.h"
#include "support/VirtualTime.h"
#include "support/game/FixtureRealm.h"
#include "varesk/facades/AnalyticsFacade.h"
#include "varesk/gamestate/GameStateManager.h"

namespace currentGame {
namespace {

using testing::ElementsAre;

class StrategicInfoTest : public testing::Test {
protected:
    void SetUp() override {
        support::enterFixtureRealm();
        // Done after the realm is entered and before any snapshot is spoiled, since the resets are
        // checked by the page views that they report.
        varesk::AnalyticsFacade::get_instance().init("", "");
    }

    static StrategicInfo& info(const std::string& id = "player1") { return *support::member(id).strategicInfo; }
    static IdleEngine& engine(const std::string& id = "player1") { return *info(id).idleEngine; }
    // Returns the stored text itself and not a copy, so load() can overwrite it. It is empty until
    // the member is saved.
    static std::string& snapshot() { return GameState::current().getScenarioIdleInfo("MAIN")["player1"]; }

    /// Saves a player who has 777 money and two units in training.
    static std::string playedSnapshot() {
        engine().produce("SOLDIER");
        engine().produce("PEASANT");
        // Set after both orders, so that their cost does not matter and the saved amount is
        // exactly 777.
        engine().set_money(777);
        info().save();
        return snapshot();
    }

    // Replaces the stored text and makes the living member read it, without a restart.
    static void load(std::string text) {
        snapshot() = std::move(text);
        info().load();
    }
};

TEST_F(StrategicInfoTest, ProvincesSupplyTheResourcesThatUnlockBuildings) {
    info().assignProvince("P3", false);
    // Claiming the same province again must not supply its resources twice: ROCK stays at 2.
    info().assignProvince("P3", false);
    EXPECT_EQ(engine().getStrategicResourceStatus("ROCK"), 2);
    EXPECT_FALSE(engine().getFactoryStatus("BARRACKS")->locked);
    // The second argument, false, kept both claims from being saved. The call without it further
    // down does write a snapshot.
    EXPECT_EQ(snapshot(), "");

    info().unAssignProvince("P1");
    EXPECT_THAT(info().get_provinces(), ElementsAre("P3"));
    EXPECT_TRUE(engine().getInfrastructureStatus("SMITHY")->locked);
    EXPECT_NE(snapshot(), "");
}

// cpu2's economy runs on every third visit: its money stays at 100 twice and then rises to 120.
// The player's visit without a province pays nothing and loses nothing: the next one, with P1
// back, pays all 12 seconds at 2.02 each, 24.24 in all.
TEST_F(StrategicInfoTest, TheEconomyRunsOnEveryNthVisitOfAMemberWithProvinces) {
    for (const char* id : {"cpu2", "player1"}) engine(id).upgradeInfrastructure("ROCK_MINE", true);
    info().unAssignProvince("P1");
    passSeconds(12);
    for (const double expected : {100.0, 100.0, 120.0}) {
        info("cpu2").update();
        EXPECT_DOUBLE_EQ(engine("cpu2").get_money(), expected);
    }
    info().update();
    info().assignProvince("P1");
    info().update();
    EXPECT_NEAR(engine().get_money(), 1200 + 12 * 2.02, 1e-9) << "the first tick covers the time without provinces";
}

TEST_F(StrategicInfoTest, TheAttackGateReportsItsChanges) {
    // Declared before the scope, and so destroyed after it: the listeners that the scope holds
    // never append to a dead string.
    std::string changes;
    auto& dispatcher = support::member("player1").eventDispatcher;
    platform::Scope scope;
    scope += dispatcher.addEventListener(FactionMemberEvent::EVENT_FACTION_MEMBER_CAN_ATTACK, [&] { changes += '+'; });
    scope +=
        dispatcher.addEventListener(FactionMemberEvent::EVENT_FACTION_MEMBER_CANNOT_ATTACK, [&] { changes += '-'; });
    info().set_canAttack(true);
    info().postponeAttack(3);
    // The gate is already closed, so this call reports nothing and does not extend the wait: the
    // gate opens after 3 seconds, between the checks at 2.9 and 3.1.
    info().postponeAttack(5);
    passSeconds(2.9);
    EXPECT_EQ(changes, "+-");
    passSeconds(0.2);
    EXPECT_EQ(changes, "+-+");

    // Leaves a timer pending when the realm is replaced. A '+' at the end of the string would mean
    // that it had still fired.
    info().postponeAttack(1);
    support::enterFixtureRealm("FROZEN");
    passSeconds(5);  // The timers of the old realm's member must have died with it.
    EXPECT_EQ(changes, "+-+-");
}

// Each case changes one spot of a sound snapshot. Names are swapped for others of the same length,
// or their length prefix is changed with them, so that the text stays well formed and only the
// intended fault is met. Whatever the fault, the member goes back to its starting 50 * 24 = 1200
// money, holds no province and reports the reset exactly once.
TEST_F(StrategicInfoTest, ABrokenSnapshotResetsTheMemberAndIsReported) {
    const std::string sound = playedSnapshot();
    const char* const UNREADABLE = "Corrupted-Save-Exception-Reset";
    const struct {
        const char *why, *from, *to, *pageView;
    } cases[] = {
        {"a member is missing", "lastDate", "lostDate", UNREADABLE},
        {"a number for the date", "lastDatev", "lastDated", UNREADABLE},
        {"an object for a map", "y9:factoriesb", "y9:factorieso", UNREADABLE},
        {"a flag for the money", "i777", "t", UNREADABLE},
        {"money that is no number", "i777", "N", UNREADABLE},
        {"a negative level", "y5:ownedz", "y5:ownedi-1", UNREADABLE},
        {"a record of another class", "y41:currentGame.idle.status.IdleFactoryStatus",
         "y42:currentGame.idle.status.IdleResourceStatus", UNREADABLE},
        {"an unknown province", "y2:P1", "y2:P9", UNREADABLE},
        {"an unknown factory", "TOWN", "CITY", UNREADABLE},
        {"an unknown infrastructure", "SMITHY", "BAKERY", UNREADABLE},
        {"a member missing beside one that no snapshot has", "y9:resources", "y9:resourcex", UNREADABLE},
        {"a factory is missing", "y8:BARRACKS", "y4:TOWN", "Corrupted-Save-Sanity-Reset-player1"},
    };
    for (const auto& row : cases) {
        // Puts the member back to 777 money and a province first, so that a reset left by the
        // previous case cannot pass for this one.
        load(sound);
        // Created after the sound load, so that only the broken one is counted.
        const TraceLog log;
        load(platform::replaceAll(sound, row.from, row.to));
        EXPECT_EQ(log.count(row.pageView), 1) << row.why;
        EXPECT_EQ(engine().get_money(), 50 * 24) << row.why;
        EXPECT_TRUE(info().get_provinces().empty()) << row.why;
    }
}

TEST_F(StrategicInfoTest, NoCutOrGarbledSnapshotBreaksTheGame) {
    const std::string sound = playedSnapshot();
    // Each proper prefix, the empty one included, must reset the member. A single wrong character
    // may or may not be noticed, so there the test asks only that the member can be used and is
    // consistent afterwards.
    for (std::size_t at = 0; at < sound.size(); ++at) {
        load(sound.substr(0, at));
        ASSERT_EQ(engine().get_money(), 50 * 24) << "cut at " << at;

        std::string garbled = sound;
        // The position picks the character: at 8, 8 % 6 = 2 gives 'z'. This spreads six kinds of
        // damage over the text.
        garbled[at] = "9tznPh"[at % 6];
        load(garbled);
        info().init();
        info().update();
        engine().cancelProductionSpot(0);
        ASSERT_TRUE(info().sanityCheck()) << garbled;
    }
}

TEST_F(StrategicInfoTest, AUnitThatTheTablesRenamedCostsOnlyThatUnit) {
    // Both names have seven letters, so the length prefixes stay right and only the name is
    // unknown.
    load(platform::replaceAll(playedSnapshot(), "SOLDIER", "OLDTYPE"));
    EXPECT_EQ(engine().get_money(), 777);
    EXPECT_EQ(engine().getResourceStatus("SOLDIER")->owned, 0);
    EXPECT_EQ(engine().getResourceStatus("OLDTYPE"), nullptr);
    EXPECT_THAT(info().get_deployableUnits(), ElementsAre("PEASANT"));
    // The unknown unit's order is dropped and the peasants move up from spot 1 to spot 0, so the
    // next order takes spot 1.
    EXPECT_EQ(engine().getProductionSpot(0)->id, "PEASANT");
    EXPECT_EQ(engine().produce("PEASANT"), 1);
}

// The same course is run twice, once played on and once saved and restarted at the loss, against
// one table of expectations. The progress counts the 100 seconds before the loss: 101 seconds
// after it, (100 + 101) / 800 = 0.25125. The bonus steps up at each quarter of the dial.
TEST_F(StrategicInfoTest, AReloadLeavesTheDialAsPlayingOnWould) {
    // Armed with three provinces for 800 seconds, and two of them lost after 100: the dial keeps its length.
    const struct {
        double after, progress, bonus;
    } marks[] = {
        {0, 0.125, -0.5}, {101, 0.25125, -0.25}, {301, 0.50125, 0}, {501, 0.75125, 0.25}, {701, 1, 0.5},
    };
    for (const bool reloaded : {false, true}) {
        SCOPED_TRACE(reloaded ? "reloaded at the loss" : "played on");
        // Without this the second pass would enter with the snapshot that the first one left.
        GameState::current().getScenarioIdleInfo("MAIN").erase("player1");
        support::enterFixtureRealm();
        info().assignProvince("P2", false);
        info().assignProvince("P3", false);
        info().get_actionTimer().start(3);
        passSeconds(100);
        info().unAssignProvince("P2", false);
        info().unAssignProvince("P3", false);
        if (reloaded) {
            GameStateController::get_instance().save();
            support::restartInFixtureRealm();
        }
        double played = 0;
        for (const auto& mark : marks) {
            // The marks are counted from the loss, so only the difference to the previous mark is
            // played: 0, 101, then 200 three times.
            passSeconds(mark.after - std::exchange(played, mark.after));
            const ActionTimerComponent& dial = info().get_actionTimer();
            EXPECT_NEAR(dial.get_progress(), mark.progress, 1e-6) << mark.after << " seconds after the loss";
            EXPECT_EQ(StrategicInfoUtils::getBattleBonus(dial.get_progress()), mark.bonus) << mark.after;
            EXPECT_EQ(dial.get_totalSeconds(), 800) << mark.after;
        }
        EXPECT_TRUE(info().get_actionTimer().isDue());
    }
}

TEST_F(StrategicInfoTest, AReloadKeepsTheDialThatTheLastPayLeftWhateverTheClock) {
    // Armed with three provinces for 800 seconds, played on, paid up to then, and two provinces lost; saved, and
    // started again with the clock moved. While the clock is behind the last pay, the dial keeps the time left that it
    // had then, and the money earns nothing for the time closed. A snapshot of an earlier version keeps no length: its
    // dial fills from 0. No length is longer than the longest that the realm's five provinces give.
    constexpr std::int64_t HOUR = 3'600'000;
    using Edit = void (*)(MemberSnapshot&);
    const Edit asEarlier = [](MemberSnapshot& snapshot) { snapshot.actionLength.reset(); };
    // Moves the length and the due time together, so the record agrees with itself and only the
    // realm's limit can expose it. The dial is then cut to 3200 seconds, all of them left.
    const Edit putOffAYear = [](MemberSnapshot& snapshot) {
        *snapshot.actionLength += 365 * 24 * 3600.0;
        snapshot.nextActionTime += 365 * 24 * 3600.0;
    };
    const struct {
        const char* why;
        std::int64_t clockError;  ///< How wrong the clock is while the dial is armed and played.
        // Seconds played with three provinces before two are lost and the game is saved.
        double played;
        // Changes the stored snapshot while the game is closed; null leaves it as saved.
        Edit edit;
        std::int64_t away;    ///< How far the clock moves while the game is closed, from wrong to right included.
        double playedBehind;  ///< Played in a second session, then saved and started again at once.
        // Expected after the last restart. In the first case 800 - 100 played - 100 away leaves
        // 600 of 800, a progress of 0.25, and the 100 seconds away are paid.
        double secondsLeft, length, secondsPaid;
    } cases[] = {
        {"the clock right", 0, 100, nullptr, 100'000, 0, 600, 800, 100},
        {"full, and the clock two hours behind", 0, 900, nullptr, -2 * HOUR, 0, 0, 800, 0},
        {"half full, and the clock two hours behind", 0, 400, nullptr, -2 * HOUR, 0, 400, 800, 0},
        {"the same, played on for 100 s and reloaded", 0, 400, nullptr, -2 * HOUR, 100, 300, 800, 100},
        {"half full on a clock an hour fast, read on the right one", HOUR, 400, nullptr, -HOUR, 0, 400, 800, 0},
        {"an earlier snapshot", 0, 100, asEarlier, 0, 0, 700, 700, 0},
        {"an earlier snapshot, and the clock two hours behind", 0, 400, asEarlier, -2 * HOUR, 0, 400, 400, 0},
        {"a length beyond any that the realm gives", 0, 100, putOffAYear, 0, 0, 3200, 3200, 0},
    };
    auto& clock = platform::Clock::get_instance();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.why);
        // Without its snapshot, the member enters with a dial that was never armed.
        GameState::current().getScenarioIdleInfo("MAIN").erase("player1");
        // Shifted before the realm is entered, so that the dial is armed and the money paid on the
        // wrong clock.
        clock.shiftWallTime(row.clockError);
        support::enterFixtureRealm();
        engine().upgradeInfrastructure("ROCK_MINE", true);
        info().assignProvince("P2", false);
        info().assignProvince("P3", false);
        info().get_actionTimer().start(3);
        ASSERT_NEAR(info().get_actionTimer().get_secondsLeft(), 800, 1e-3) << "armed afresh";
        passSeconds(row.played);
        // Pays up to this moment, so that the amount read next leaves nothing owing and later
        // income comes only from secondsPaid.
        engine().update();
        const double moneyAtClose = engine().get_money();
        // The rate is per time unit, and the unit is in milliseconds: a rate of 2 with a unit of
        // 1000 makes 2 per second.
        const double incomePerSecond = engine().globalIncomeRate * 1000 / engine().get_timeUnit();
        info().unAssignProvince("P2", false);
        info().unAssignProvince("P3");
        GameStateController::get_instance().save();
        // The edit needs the snapshot that was just saved, and has to be stored again afterwards,
        // or the restart would read the unedited one.
        if (row.edit) {
            MemberSnapshot stored = MemberSnapshot::decodeWithoutRealm(snapshot());
            // putOffAYear dereferences the length, and asEarlier proves something only if there
            // was one to remove.
            ASSERT_TRUE(stored.actionLength.has_value());
            row.edit(stored);
            snapshot() = stored.encode();
            varesk::GameStateManager::get_instance().save();
        }

        support::restartInFixtureRealm(row.away);
        // Plays on while the clock is still behind the earlier pay. These 100 seconds must run the
        // dial from 400 down to 300 and be paid once, and the second restart must not change that.
        if (row.playedBehind > 0) {
            passSeconds(row.playedBehind);
            engine().update();
            GameStateController::get_instance().save();
            support::restartInFixtureRealm();
        }
        const ActionTimerComponent& dial = info().get_actionTimer();
        EXPECT_NEAR(dial.get_secondsLeft(), row.secondsLeft, 1e-3);
        EXPECT_EQ(dial.get_totalSeconds(), row.length);
        EXPECT_NEAR(dial.get_progress(), 1 - row.secondsLeft / row.length, 1e-6);
        engine().update();
        EXPECT_NEAR(engine().get_money(), moneyAtClose + incomePerSecond * row.secondsPaid, 1e-6);
        // Takes back both shifts, so that the next case starts from the right clock: an hour fast
        // and an hour back, for instance, add up to 0.
        clock.shiftWallTime(-row.clockError - row.away);
    }
}

TEST_F(StrategicInfoTest, LoadsNothingWhileAnotherRealmIsCurrent) {
    playedSnapshot();
    engine().set_money(5);
    // The stored snapshot holds 777 but belongs to MAIN. If load() read it now, the 5 would be
    // overwritten.
    GameState::current().set_currentScenario("FROZEN");
    info().load();
    EXPECT_EQ(engine().get_money(), 5);
}

}  // namespace
}  // namespace currentGame
