/*
 * Plays a short scripted game in a fixture realm, saves it, and checks what comes back after a new
 * game, a restart, a visit to another realm, a damaged snapshot or a wiped campaign. The
 * controller, the provinces and the GameState are singletons shared by the tests, so each test
 * begins with playAndSave to put them in a known state. Entering the realm or restarting in it
 * then reads the members back from their snapshots, and owners() sums up the result in one line of
 * text.
 */
#include "currentGame/gamestate/GameStateController.h"

#include <gtest/gtest.h>

#include "currentGame/factions/FactionsManager.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "support/TraceLog.h"
#include "support/VirtualTime.h"
#include "support/game/FixtureRealm.h"
#include "varesk/facades/AnalyticsFacade.h"

namespace currentGame {
namespace {

// Owners of P1 to P5 at the start, in the order and with the trailing space that owners()
// produces. After playAndSave the line reads "player1 player1 cpu2 cpu2 cpu2 ".
constexpr const char* INITIAL_OWNERS = "player1 cpu1 cpu2 cpu2 cpu3 ";

GameStateController& controller() {
    return GameStateController::get_instance();
}

StrategicInfo& info(const std::string& id) {
    return *support::member(id).strategicInfo;
}

// Each province must have an owner when this runs, since the owner is dereferenced.
std::string owners() {
    std::string list;
    const auto& provinces = ProvincesManager::get_instance();
    for (const std::string& id : provinces.allProvincesIds()) list += provinces.getOwner(id)->id + " ";
    return list;
}

/// Ten minutes of a new game, in which the player builds, trains and takes P2, and cpu2 takes P5.
void playAndSave() {
    support::enterFixtureRealm();
    controller().setupNewGame(DifficultyMode::DIFFICULT_HARD);
    IdleEngine& engine = *info("player1").idleEngine;
    engine.upgradeInfrastructure("ROCK_MINE");
    engine.upgradeFactory("TOWN");
    // Time passes in steps of one second, so that orders for peasants and the updates of all
    // members take turns as in play, instead of one jump of 600 seconds.
    for (int second = 0; second < 600; ++second) {
        passSeconds(1);
        engine.produce("PEASANT");
        for (FactionMember* member : FactionsManager::get_instance().getAllMembers()) member->strategicInfo->update();
    }
    // The provinces change hands after the ten minutes, so the production before them ran with the
    // starting owners.
    ProvincesManager::get_instance().assignProvince(support::member("player1"), "P2");
    ProvincesManager::get_instance().assignProvince(support::member("cpu2"), "P5");
    // Leaves a timer running, so that its remaining seconds are part of the state that must
    // survive a restart.
    info("player1").get_actionTimer().start(2);
    controller().save();
}

// From easy to ironman the player's starting money falls from 2400 to 50 and the time unit grows
// from 500 to 2000, while cpu1's values move the other way.
TEST(GameStateController, ANewGameFollowsItsDifficultyAndIsStoredAtOnce) {
    const struct {
        DifficultyMode difficulty;
        double playerMoney, playerTimeUnit, cpuMoney, cpuTimeUnit;
    } cases[] = {
        {DifficultyMode::DIFFICULT_EASY, 2400, 500, 50, 2000},
        {DifficultyMode::DIFFICULT_NORMAL, 1200, 1000, 100, 1200},
        {DifficultyMode::DIFFICULT_HARD, 600, 1200, 500, 1000},
        {DifficultyMode::DIFFICULT_IRONMAN, 50, 2000, 1000, 800},
    };
    // Gives the new game old progress to replace: peasants, provinces and money of the played game
    // must not show up below.
    playAndSave();
    for (const auto& row : cases) {
        SCOPED_TRACE(toString(row.difficulty));
        controller().setupNewGame(row.difficulty);
        // There is no call of save() before this restart, so the values checked next can come only
        // from what setupNewGame stored itself.
        support::restartInFixtureRealm();
        EXPECT_FALSE(GameState::current().get_firstPlay());
        EXPECT_EQ(owners(), INITIAL_OWNERS);
        EXPECT_EQ(info("player1").getResourceCount("PEASANT"), 2);
        EXPECT_EQ(info("player1").idleEngine->get_money(), row.playerMoney);
        EXPECT_EQ(info("player1").idleEngine->get_timeUnit(), row.playerTimeUnit);
        EXPECT_EQ(info("cpu1").idleEngine->get_money(), row.cpuMoney);
        EXPECT_EQ(info("cpu1").idleEngine->get_timeUnit(), row.cpuTimeUnit);
    }
}

TEST(GameStateController, ARestartAndAVisitToAnotherRealmChangeNothing) {
    // The tuple holds copies of what the getters return, so later changes to the engine cannot
    // alter the state kept in played.
    const auto playerState = [] {
        IdleEngine& engine = *info("player1").idleEngine;
        return std::tuple(engine.get_factories(), engine.get_infrastructures(), engine.get_resources(),
                          engine.get_productionSpots(), engine.get_unlockedProducts(), engine.get_strategicResources(),
                          info("player1").get_actionTimer().get_secondsLeft(), owners());
    };
    playAndSave();
    const auto played = playerState();
    // A copy as well, because the save at the end of the test writes into the same GameState.
    const auto snapshots = GameState::current().getScenarioIdleInfo("MAIN");

    support::enterFixtureRealm("FROZEN");
    EXPECT_EQ(owners(), "cpu1 cpu1 ");
    // Saves while FROZEN is the active realm, which must leave the snapshots of MAIN as they were.
    controller().save();
    support::restartInFixtureRealm();
    support::enterFixtureRealm("MAIN");

    EXPECT_EQ(playerState(), played);
    // Saving the members just read must give the same texts again, so reading and writing lose
    // nothing between them.
    controller().save();
    EXPECT_EQ(GameState::current().getScenarioIdleInfo("MAIN"), snapshots);
}

// When cpu1's snapshot fails nothing needs repair, as it had lost P2 already. Without cpu2's, P3,
// P4 and P5 have no owner: each is reported and goes back to its starting owner, P5 to cpu3.
// Without player1's, the whole realm starts anew, so even P5 returns to cpu3 and nothing is
// reported.
TEST(GameStateController, RepairsOwnershipAfterASnapshotFails) {
    const struct {
        const char *broken, *owners;
        int reports;
    } cases[] = {
        {"cpu1", "player1 player1 cpu2 cpu2 cpu2 ", 0},
        {"cpu2", "player1 player1 cpu2 cpu2 cpu3 ", 3},
        {"player1", INITIAL_OWNERS, 0},
    };
    playAndSave();
    varesk::AnalyticsFacade::get_instance().init("", "");
    const auto sound = GameState::current().scenariosIdleInfo;
    for (const auto& row : cases) {
        // Undoes the damage of the row before, so that one snapshot at a time is broken.
        GameState::current().scenariosIdleInfo = sound;
        GameState::current().getScenarioIdleInfo("MAIN")[row.broken] = "?";
        // A new log for each row, so that the reports of earlier rows are not counted again.
        const TraceLog log;
        support::enterFixtureRealm();
        EXPECT_EQ(owners(), row.owners) << row.broken;
        EXPECT_EQ(log.count("bugs/Province-Without-Owner-Bug"), row.reports) << row.broken;
    }
}

TEST(GameStateController, AProvinceThatTwoSnapshotsClaimKeepsOneOwnerAndIsReported) {
    playAndSave();
    varesk::AnalyticsFacade::get_instance().init("", "");
    // Goes past ProvincesManager and straight to cpu3's own list, which is how two members come to
    // hold P2 at once.
    info("cpu3").assignProvince("P2");

    const TraceLog log;
    support::enterFixtureRealm();
    EXPECT_TRUE(info("player1").ownsProvince("P2"));
    // cpu3 lost P5 to cpu2 during the game and now loses its claim to P2, so nothing is left.
    EXPECT_TRUE(info("cpu3").get_provinces().empty());
    EXPECT_EQ(log.pageViews("bugs/"), std::vector<std::string>{"Province-With-Two-Owners-Bug"});
    EXPECT_TRUE(log.contains("P2 was claimed by cpu3 as well as by player1"));
}

TEST(GameStateController, TheMembersOfAWipedCampaignCannotBringItBack) {
    playAndSave();
    GameState::current().powerRestart();
    GameState::current().restartCoins += 100;
    // The members of the old campaign are still alive at this point. Their update and the save
    // after it must not write their progress back into the wiped record.
    info("player1").update();
    controller().save();  // As the strategic driver does when it is torn down.

    support::restartInFixtureRealm();
    EXPECT_EQ(owners(), INITIAL_OWNERS);
    EXPECT_EQ(GameState::current().getTotalIncome(), 0);

    IdleEngine& engine = *info("player1").idleEngine;
    engine.upgradeInfrastructure("ROCK_MINE");
    // The rate is read after an update, which takes the new mine into account.
    engine.update();
    EXPECT_NEAR(engine.globalIncomeRate, 2 * 1.1181, 0.001);
}

}  // namespace
}  // namespace currentGame
