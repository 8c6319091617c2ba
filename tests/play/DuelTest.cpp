/*
 * Plays duels for a province through the game's own screens and checks what they leave behind:
 * owners, armies, money, the action timer and the stored record of the battle. The fixture is the
 * test and the player at once, so a test taps buttons and reads the game through one object. Most
 * tests set both armies and attack P2, then fight to the end or run to a chosen internal state of
 * the battle. Others put a BattleRecord into the GameState and reopen the game, which must then
 * resume, finish or drop it. That record links the runs: it has to outlive a close or a kill, and
 * be gone once the duel is settled.
 */
#include <gtest/gtest.h>

#include <ranges>

#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/states/campaign/DuelLine.h"
#include "currentGame/states/campaign/StateStrategicBattle.h"
#include "platform/core/Random.h"
#include "platform/toolkit/Component.h"
#include "support/game/Player.h"
#include "support/game/SaveHistory.h"

namespace currentGame {
namespace {

using support::Player;
using Army = Player::Army;
using enum StateStrategicBattle::InternalState;

class Duel : public testing::Test, public Player {
protected:
    void SetUp() override { startNewGame(); }

    // The armies are set before the attack, so that the duel opens with them. Afterwards the
    // battle is the current state, and duel() may be used.
    void attackWith(const Army& mine, const Army& theirs) {
        setArmy(mine);
        setArmy(theirs, "cpu1");
        attack("P2");
    }
    // Dereferences the current state, so call it only while the battle is on the screen, not once
    // a result screen has followed.
    StateStrategicBattle& duel() { return *current<StateStrategicBattle>(); }
    // Runs the game until the duel is in `state`, and returns false if runUntil gives up first.
    // The duel is fetched anew at every check, so it must stay the current state meanwhile.
    bool reaches(StateStrategicBattle::InternalState state) {
        return runUntil([&] { return duel().get_subState() == state; });
    }
    int picturesIn(std::string_view row) { return get(row)->as<platform::toolkit::Component>()->get_numComponents(); }
    static int unitsOf(const std::string& id) { return StateStrategicBattle::getUnitsCount(member(id)); }
    static ActionTimerComponent& timer() { return member().strategicInfo->get_actionTimer(); }
};

TEST_F(Duel, VictoryTakesTheProvinceItsResourcesAndLoot) {
    IdleEngine& economy = *member().strategicInfo->idleEngine;
    economy.upgradeInfrastructure("ROCK_MINE", true);
    attackWith({{"GENERAL", 1}, {"SOLDIER", 7}}, {{"PEASANT", 3}});
    // Eight units attack, but only six of them wait in the line.
    EXPECT_EQ(duel().get_attackingLine().get_waiting().size(), 6U);
    EXPECT_EQ(textOf("DefenderName"), member("cpu1").name);
    const double before = money();

    ASSERT_TRUE(fight());
    EXPECT_EQ(ownerOf("P2"), "player1");
    // The loot lies between 45 and 180 times the net income rate: at a rate of 2 it would be at
    // least 90 and less than 360.
    EXPECT_GE(money() - before, 45 * economy.globalNetIncomeRate);
    EXPECT_LT(money() - before, 180 * economy.globalNetIncomeRate);
    EXPECT_EQ(army("cpu1"), Army{});
    EXPECT_EQ(picturesIn("DestroyedUnits"), 3);
    // Each fallen attacker has a picture: if five of the eight are left, three are shown.
    EXPECT_EQ(picturesIn("LostUnits"), 8 - unitsOf("player1"));
    EXPECT_EQ(picturesIn("ResourcesCaptured"), 3);
    EXPECT_TRUE(find("ResourcesCaptured/NewMark"));
    runFor(3);
    // The first two characters are cut off because std::stod throws when the text does not begin
    // with a number.
    EXPECT_NEAR(std::stod(textOf("TreasureLooted").substr(2)), money() - before, 0.01);
    screenshot("victory", 2);

    leaveResult();
    // Leaving the result ends the duel for good: no record is left to resume, and the attacker's
    // timer has started over.
    EXPECT_FALSE(GameState::current().battleInProgress);
    EXPECT_LT(timer().get_progress(), 0.05);
}

TEST_F(Duel, DefeatCostsTheFallenButNoProvince) {
    attackWith({{"PEASANT", 2}}, {{"DRAGON", 2}});
    ASSERT_FALSE(fight());
    EXPECT_TRUE(shows("Our army was defeated by " + member("cpu1").name + " while trying to conquer"));
    EXPECT_EQ(picturesIn("LostUnits"), 2);
    screenshot("defeat", 2);
    leaveResult();
    EXPECT_EQ(ownerOf("P2"), "cpu1");
    EXPECT_EQ(army(), Army{});
}

TEST_F(Duel, RetreatFinishesTheExchangeAndKeepsTheLiving) {
    attackWith({{"SOLDIER", 3}}, {{"SOLDIER", 3}});  // Too feeble to kill each other in one exchange.
    // Retreat is not offered until the duel has begun.
    EXPECT_FALSE(find("RetreatButton"));
    tap("ContinueButton");
    ASSERT_TRUE(reaches(ATTACK));
    tap("RetreatButton");
    // The tap comes during the attack, yet the counter-attack is still played before the defeat is
    // shown. All three soldiers survive it, and the province stays with its owner.
    EXPECT_TRUE(reaches(COUNTER_ATTACK));
    waitFor("StateLevelLose");
    leaveResult();
    EXPECT_EQ(ownerOf("P2"), "cpu1");
    EXPECT_EQ(army(), (Army{{"SOLDIER", 3}}));
}

TEST_F(Duel, ThreeShufflesRedrawBothLines) {
    attackWith({{"WIZARD", 1}, {"PEASANT", 1}, {"ELF ARCHER", 1}, {"SOLDIER", 1}, {"KNIGHT", 1}, {"GENERAL", 1}},
               {{"OGRE", 1}, {"SKELETON", 2}, {"DRAGON", 1}, {"TREANT", 1}, {"SPEARMAN", 1}});
    screenshot("duel-preparation", 2);
    for (const char* message : {"3 shuffles left", "2 shuffles left", "1 shuffle left"}) {
        EXPECT_EQ(textOf("Message"), message);
        // Both front units are fetched before the tap, as the shuffle takes them off the screen;
        // having no parent afterwards shows that both lines were replaced.
        const auto mine = duel().get_attackingLine().get_waiting().front();
        const auto theirs = duel().get_defendingLine().get_waiting().front();
        tap("ShuffleButton");
        EXPECT_FALSE(mine->get_parent() || theirs->get_parent());
    }
    // With no shuffles left, a further tap must leave the very same unit in front.
    const auto front = duel().get_defendingLine().get_waiting().front();
    tap("ShuffleButton");
    EXPECT_EQ(textOf("Message"), "no shuffles left");
    EXPECT_EQ(duel().get_defendingLine().get_waiting().front(), front);

    // Points a little above the unit's position and waits half a second for its name to appear.
    // The name must be gone again once the fight is under way.
    moveTo({front->get_x(), front->get_y() - 30});
    runFor(0.5);
    EXPECT_TRUE(shows(front->unitName));
    screenshot("duel-tooltip", 2);
    tap("ContinueButton");
    ASSERT_TRUE(reaches(END_TURN));
    runFor(0.45);
    EXPECT_FALSE(shows(front->unitName));
    screenshot("duel-fight", 2);
}

TEST_F(Duel, BonusesBearOnTheAttackersBlowsAloneAndAFirstStrikeComesOnce) {
    // A full timer against an empty one gives the attacker a bonus of 0.5 and the defender one of
    // -0.5, the values used for the second blow below.
    timer().set_progress(1);
    member("cpu1").strategicInfo->get_actionTimer().set_progress(0);
    attackWith({{"KNIGHT", 1}}, {{"KNIGHT", 1}});
    const auto mine = duel().get_attackingLine().get_waiting().front();
    const auto theirs = duel().get_defendingLine().get_waiting().front();

    tap("ContinueButton");
    platform::scriptRandom({0, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99});  // A first strike, then no critical hit.
    // The defender's first strike is reckoned with bonuses of zero, though both sides have one in
    // this duel.
    const double firstStrike = theirs->simulateIdealAttack(*mine, 0, 0);
    ASSERT_TRUE(reaches(END_TURN));
    EXPECT_DOUBLE_EQ(mine->get_health(), 10 - firstStrike);
    // The attacker has not struck yet at the end of this turn, so the defender is unhurt.
    EXPECT_EQ(theirs->get_health(), 10);

    // Reckoned after the first strike, from the units as they now stand. The defender's health
    // must then fall by exactly this one blow.
    const double blow = mine->simulateIdealAttack(*theirs, 0.5, -0.5);
    ASSERT_TRUE(reaches(COUNTER_ATTACK));
    EXPECT_DOUBLE_EQ(theirs->get_health(), 10 - blow);
}

TEST_F(Duel, AnInterruptedDuelStartsAgainWithoutLosses) {
    timer().set_progress(0.8);
    attackWith({{"KNIGHT", 2}}, {{"PEASANT", 4}});
    // A copy, because the record in the GameState is replaced at each restart. At a timer progress
    // of 0.8 it holds an attacker's bonus of 0.25, which must come back unchanged.
    const BattleRecord begun = *GameState::current().battleInProgress;
    EXPECT_EQ(begun.attackerBonus, 0.25);
    // Ends the game both ways, by an orderly close and by a kill, each time when only two of the
    // four defenders still wait. The restarted duel must have all four again.
    for (const auto end : {&Player::close, &Player::kill}) {
        tap("ContinueButton");
        ASSERT_TRUE(runUntil([this] { return duel().get_defendingLine().get_waiting().size() == 2; }, 30));
        (this->*end)();
        start();
        ASSERT_EQ(currentName(), "StateStrategicBattle");
        EXPECT_EQ(GameState::current().battleInProgress, begun);
        EXPECT_EQ(duel().get_defendingLine().get_waiting().size(), 4U);
    }
    EXPECT_TRUE(fight());
}

TEST_F(Duel, ItsConsequencesAreAppliedOnceWhereverTheGameEndsAfterIt) {
    member().strategicInfo->idleEngine->upgradeInfrastructure("ROCK_MINE", true);
    timer().set_progress(1);
    attackWith({{"DRAGON", 6}}, {{"PEASANT", 8}});
    // Begun just before the fight, so that the versions it gathers cover the end of the duel and
    // the steps after it.
    support::SaveHistory history;
    ASSERT_TRUE(fight());
    const Army survivors = army();
    const double treasure = money();
    deactivate();
    activate();
    tap("ContinueButton");
    kill();

    const auto& versions = history.finish();
    ASSERT_GE(versions.size(), 3U);
    // The first version is left out; every later one must already hold the whole outcome,
    // whichever of them the game starts from.
    for (const std::string& version : versions | std::views::drop(1)) {
        history.restore(version);
        launch();
        ASSERT_TRUE(runUntil([this] { return currentName() == "StateStrategicBackground"; }));
        EXPECT_EQ(ownerOf("P2"), "player1");
        EXPECT_EQ(army(), survivors);
        // Six of the eight peasants fell. Applying the losses a second time would leave none
        // instead of two, and looting again would raise the money above `treasure`.
        EXPECT_EQ(army("cpu1"), (Army{{"PEASANT", 2}}));
        EXPECT_DOUBLE_EQ(money(), treasure);
        EXPECT_LT(timer().get_progress(), 0.25);
        kill();
    }
}

TEST_F(Duel, AStoredOneThatDoesNotFitTheRealmIsDropped) {
    // In turn: an unknown province, an unknown defender, an attacker other than the player, and a
    // winner who is neither of the two sides.
    const BattleRecord misfits[] = {{"P99", "player1", "cpu1", 0, 0, {}},
                                    {"P2", "player1", "nobody", 0, 0, {}},
                                    {"P2", "cpu2", "cpu1", 0, 0, {}},
                                    {"P2", "player1", "cpu1", 0, 0, "cpu2"}};
    for (const BattleRecord& misfit : misfits) {
        GameState::current().battleInProgress = misfit;
        reopen();
        EXPECT_EQ(currentName(), "StateInitialSummary") << misfit.province << misfit.attacker << misfit.defender;
        EXPECT_FALSE(GameState::current().battleInProgress);
    }
}

TEST_F(Duel, OneDecidedBeforeTheGameClosedIsFollowedByTheWelcomeAndTheRatingItEarned) {
    // The rating is asked for only after a victory at P7 in ASGARD: neither the same duel lost nor
    // a victory in MAIN leads to it.
    const struct {
        const char* realm;
        BattleRecord duel;
        bool asksForRating;
    } cases[] = {
        {"MAIN", {"P2", "player1", "cpu1", 0, 0, "player1"}, false},
        {"ASGARD", {"P7", "player1", "cpu1", 0, 0, "cpu1"}, false},
        {"ASGARD", {"P7", "player1", "cpu1", 0, 0, "player1"}, true},
    };
    for (const auto& [realm, duel, asksForRating] : cases) {
        SCOPED_TRACE(std::string(realm) + " " + duel.province + " won by " + *duel.winner);
        GameState& record = GameState::current();  // A new one at every start.
        record.set_currentScenario(realm);
        // The record already names its winner, so the game must not open the duel again but go on
        // to the summary.
        record.battleInProgress = duel;
        reopen(std::chrono::hours(1));
        waitFor("StateInitialSummary");
        tap("ContinueButton");
        runFor(1);
        EXPECT_EQ(currentName(), asksForRating ? "StatePreRateUsPopup" : "StateStrategicMap");
    }
}

TEST_F(Duel, TakingTheSeventhProvinceAbroadAsksForARatingAndTheHeroGeneralIsHonoured) {
    GameState& record = GameState::current();
    record.set_currentScenario("ASGARD");
    // No winner is set, so reopening leads into the duel itself.
    record.battleInProgress = BattleRecord{"P7", "player1", "cpu1", 0, 0, {}};
    reopen();
    setArmy({{"HERO GENERAL", 1}});
    setArmy({}, "cpu1");
    // The armies were changed with the duel already open; the shuffle draws the lines anew from
    // them. The defender has nobody left, so the lone general wins.
    tap("ShuffleButton");
    tap("ContinueButton");
    waitFor("StatePreRateUsPopup");
    // The rating popup comes before the result. Declining it brings up a message, which has to be
    // closed before the victory shows.
    tap("NoButton");
    runFor(1);
    tap("OkButton");
    waitFor("StateLevelWon");
    leaveResult();
    EXPECT_EQ(traces.count("wonBattle/"), 1);
    EXPECT_EQ(traces.count("ACHIEVEMENT UNLOCKED " + platform::LaunchSettings::get_instance().heroGeneralAchievementId),
              1);
}

}  // namespace
}  // namespace currentGame
