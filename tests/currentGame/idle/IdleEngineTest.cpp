/*
 * Runs the idle engine of a campaign member on virtual time, covering income, purchases,
 * announcements, the training queue and the credit for time away. Tests move the clock, then call
 * `update` to make the engine settle the time that has passed, or save and restart the realm to
 * imitate a closed game. The members live in global game state, so helpers look them up by id on
 * each call. Money credited to the player carries the starting prestige factor of 1.01, which is
 * why 6 per second appears as 6.06 in the balances.
 */
#include "currentGame/idle/IdleEngine.h"

#include <gmock/gmock.h>

#include "currentGame/ai/strategic/AIDirector.h"
#include "currentGame/events/TextMessageEvent.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/gamestate/GameStateController.h"
#include "currentGame/idle/IdleEvent.h"
#include "currentGame/idle/IdleProduct.h"
#include "currentGame/rewards/kinds/DoubleInitialIncomeReward.h"
#include "platform/core/Clock.h"
#include "platform/core/Numbers.h"
#include "support/VirtualTime.h"
#include "support/game/FixtureRealm.h"

namespace currentGame {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Milliseconds, the unit of `restartInFixtureRealm` and `shiftWallTime`; `passSeconds` takes
// seconds.
constexpr std::int64_t HOUR = 3'600'000;

class IdleEngineTest : public testing::Test {
protected:
    void SetUp() override { support::enterFixtureRealm(); }

    // Looked up afresh on each call, so tests can go on using these helpers after a restart. A
    // reference kept across one would bypass that lookup.
    static StrategicInfo& info(const std::string& id = "player1") { return *support::member(id).strategicInfo; }
    static IdleEngine& engine(const std::string& id = "player1") { return *info(id).idleEngine; }

    /// A net income of 6 per game second.
    static void buildThreeMines(const std::string& id = "player1") {
        // The `true` builds without payment, so the balance stays as it was.
        for (int level = 0; level < 3; ++level) engine(id).upgradeInfrastructure("ROCK_MINE", true);
    }

    // Updates player1 only; a test that needs cpu1 to catch up must update it as well. Zero
    // seconds still runs an update, which refreshes rates and sends announcements.
    static void tickAfter(double seconds) {
        passSeconds(seconds);
        engine().update();
    }

    /// Collects the member's events as "NEW_UNIT PEASANT", and the campaign's messages as they are.
    void listen(const std::string& id = "player1") {
        for (const auto type : {IdleEvent::EVENT_CAN_UPGRADE_INFRASTRUCTURE, IdleEvent::EVENT_CAN_UPGRADE_FACTORY,
                                IdleEvent::EVENT_CAN_BUY_UNIT, IdleEvent::EVENT_NEW_TRAINABLE,
                                IdleEvent::EVENT_BUILDING_UPGRADED, IdleEvent::EVENT_NEW_UNIT}) {
            // Drops the type's text up to its first underscore. Without an underscore, `npos + 1`
            // wraps to 0 and the whole type is kept.
            _scope += engine(id).addEventListener<IdleEvent>(type, [this](const IdleEvent& event) {
                _heard.push_back(std::string(event.type.substr(event.type.find('_') + 1)) + " " + event.id);
            });
        }
        _scope += AIDirector::eventDispatcher().addEventListener<TextMessageEvent>(
            TextMessageEvent::EVENT_TEXT_MESSAGE, [this](const auto& event) { _heard.push_back(event.message); });
    }
    // Empties the list as it returns it, so each check sees only what came since the last one.
    std::vector<std::string> heard() { return std::exchange(_heard, {}); }

private:
    // Declared before `_scope` so that it is destroyed after it: the listeners gathered there
    // write to this list.
    std::vector<std::string> _heard;
    platform::Scope _scope;
};

// The first term of each balance is the starting money. On easy, ten seconds bring the player 6 x
// 2 x 1.01 x 10 = 121.2, while cpu1 earns at half of 6 per second and without the bonus, 30 in
// all.
TEST_F(IdleEngineTest, IncomeFollowsDifficultyBonusAndLocks) {
    GameStateController::get_instance().setupNewGame(DifficultyMode::DIFFICULT_EASY);
    buildThreeMines();
    buildThreeMines("cpu1");
    engine().upgradeInfrastructure("SMITHY", true);  // Locked, so it earns nothing.
    tickAfter(10);
    engine("cpu1").update();

    EXPECT_NEAR(engine().get_money(), 50 * 48 + 121.2, 1e-9);
    EXPECT_NEAR(engine("cpu1").get_money(), 100 * 0.5 + 6 * 5, 1e-9);
    EXPECT_NEAR(GameState::current().getTotalIncome(), 12.12, 1e-9);

    // The province adds 100 to the net rate, which leaves out the difficulty and the prestige: 6 +
    // 100 = 106.
    info().assignProvince("P3");
    tickAfter(0);
    EXPECT_DOUBLE_EQ(engine().globalNetIncomeRate, 106);
}

// Refused purchases change neither the money nor the levels and send no event. Setting the money
// to NaN is ignored too, so the balance of 1e6 survives all of it.
TEST_F(IdleEngineTest, APurchaseNeedsTheMoneyAndAnUnlockedBuilding) {
    listen();
    engine().set_money(39.99);
    engine().upgradeInfrastructure("ROCK_MINE");
    engine().upgradeInfrastructure("NO SUCH THING");
    engine().set_money(1e6);
    engine().set_money(platform::NOT_A_NUMBER);
    engine().upgradeInfrastructure("SMITHY");
    EXPECT_EQ(engine().get_money(), 1e6);

    // Exactly the price is enough to buy, though not to be announced. The two comparisons differ
    // at this one value.
    engine().set_money(40);
    tickAfter(0);
    EXPECT_THAT(heard(), IsEmpty()) << "only a price below the money is announced";
    engine().upgradeInfrastructure("ROCK_MINE");
    EXPECT_EQ(engine().get_money(), 0);
    EXPECT_EQ(engine().getInfrastructureStatus("ROCK_MINE")->owned, 1);
    EXPECT_THAT(heard(), ElementsAre("BUILDING_UPGRADED ROCK_MINE"));
}

// Announcements come from `update` and mark a change, so the second tick at the same money is
// silent. Switching the mode raises the mine's quote to three levels and announces it again; the
// town's quote stays at one and is not repeated.
TEST_F(IdleEngineTest, AnnouncesWhatBecomesAffordableOnce) {
    engine().upgradeFactory("TOWN", true);
    listen();
    engine().set_money(166);
    tickAfter(0);
    tickAfter(0);
    EXPECT_THAT(heard(), ElementsAre("CAN_UPGRADE_INFRASTRUCTURE ROCK_MINE", "CAN_UPGRADE_FACTORY TOWN",
                                     "CAN_BUY_UNIT PEASANT"));

    engine().upgradeMode = UpgradeMode::UPGRADE_MAX;  // Three mines now, but still one level of the town.
    tickAfter(0);
    EXPECT_THAT(heard(), ElementsAre("CAN_UPGRADE_INFRASTRUCTURE ROCK_MINE"));

    // At 20, the peasant's exact price, the unit counts as unaffordable again, which re-arms the
    // announcement that 21 then triggers.
    engine().set_money(20);
    tickAfter(0);
    engine().set_money(21);
    tickAfter(0);
    EXPECT_THAT(heard(), ElementsAre("CAN_BUY_UNIT PEASANT"));
}

// Newly trainable units are announced before the upgrade that unlocked them.
TEST_F(IdleEngineTest, FactoryLevelsUnlockEachUnitOnce) {
    listen();
    engine().upgradeFactory("TOWN");
    EXPECT_THAT(heard(), ElementsAre("NEW_TRAINABLE PEASANT", "BUILDING_UPGRADED TOWN"));
    EXPECT_THAT(engine().getOrderedProducts(true, false), ElementsAre("PEASANT"));

    // The larger purchase goes from level 1 to level 10 and must not announce the peasant a second
    // time. The archer is announced before the soldier but listed after it, so the two orders are
    // independent.
    engine().set_money(1e6);
    engine().upgradeMode = UpgradeMode::UPGRADE_10X;
    engine().upgradeFactory("TOWN");
    EXPECT_THAT(heard(), ElementsAre("NEW_TRAINABLE ELF ARCHER", "NEW_TRAINABLE SOLDIER", "BUILDING_UPGRADED TOWN"));
    EXPECT_EQ(engine().getFactoryStatus("TOWN")->owned, 10);
    EXPECT_THAT(engine().getOrderedProducts(true, false), ElementsAre("PEASANT", "SOLDIER", "ELF ARCHER"));
    EXPECT_THAT(engine().getOrderedProducts(false, true), ElementsAre("PEASANT", "SOLDIER"));
}

// For cpu1 the news of a trainable unit arrives as a campaign text message in place of the
// NEW_TRAINABLE event. Only the first of the two peasants brings a message, and it comes ahead of
// the unit's own event.
TEST_F(IdleEngineTest, AComputerMemberTellsTheCampaignItsNews) {
    listen("cpu1");
    engine("cpu1").upgradeFactory("TOWN", true);
    for (const char* unit : {"PEASANT", "PEASANT", "KNIGHT"}) engine("cpu1").forceProductCreation(unit);
    EXPECT_THAT(heard(), ElementsAre("Can now train: Peasant", "BUILDING_UPGRADED TOWN", "First Peasant trained",
                                     "NEW_UNIT PEASANT", "NEW_UNIT PEASANT", "NEW_UNIT KNIGHT"));
}

// Prices of 20 for a peasant and 100 for a soldier use up the 140 exactly. `produce` returns the
// slot taken, or -1 when the money or the three slots run out. No mine is built, so money changes
// only through the queue.
TEST_F(IdleEngineTest, TheQueueTrainsOneAtATimeAndRefundsInFull) {
    engine().set_money(140);
    EXPECT_EQ(engine().produce("PEASANT"), 0);
    EXPECT_EQ(engine().produce("ELF ARCHER"), -1) << "too dear";
    EXPECT_EQ(engine().produce("SOLDIER"), 1);
    EXPECT_EQ(engine().produce("PEASANT"), 2);
    EXPECT_EQ(engine().get_money(), 0);
    engine().set_money(20);
    EXPECT_EQ(engine().produce("PEASANT"), -1) << "no slot";
    EXPECT_FALSE(engine().get_hasArmy());

    // The first peasant takes 10 seconds and the soldier 30, so after 39 the soldier has moved to
    // slot 0 with 1 second left. The waiting peasant adds its own 10, giving 11.
    tickAfter(39);
    EXPECT_TRUE(engine().get_hasArmy());
    EXPECT_EQ(*engine().getProductionSpot(0), (IdleProductionSpot{"SOLDIER", "TOWN", 1, false, true}));
    EXPECT_EQ(engine().getTrainingTimeLeft(), 11);

    // Cancelling returns the full 100 although 29 of 30 seconds were done, and the waiting peasant
    // moves up to slot 0. That leaves slot 1 empty, so cancelling it yields null, as do indexes
    // outside the queue.
    EXPECT_EQ(engine().cancelProductionSpot(0), IdleProduct::get("SOLDIER"));
    for (const int empty : {-1, 1, 3}) EXPECT_EQ(engine().cancelProductionSpot(empty), nullptr);
    EXPECT_EQ(engine().get_money(), 120);
    tickAfter(10);
    EXPECT_EQ(info().getResourceCount("PEASANT"), 4);
    EXPECT_THAT(engine().get_productionSpots(), testing::ElementsAreArray(std::vector<IdleProductionSpot>(3)));

    EXPECT_TRUE(info().removeUnit("SOLDIER"));
    EXPECT_FALSE(info().removeUnit("SOLDIER"));
    EXPECT_THAT(engine().getAllUnits(), ElementsAre("PEASANT"));
}

// The same hour is lived twice from one save: first in quarter-second ticks, then as an absence.
// Nothing is saved after the played hour, so the restart goes back to its beginning while the
// clock stays an hour ahead.
TEST_F(IdleEngineTest, AnHourClosedGivesWhatAnHourPlayedDoes) {
    buildThreeMines();
    engine().set_money(1000);
    for (const char* unit : {"SOLDIER", "ELF ARCHER", "PEASANT"}) engine().produce(unit);
    // The soldier's 30 seconds and these 3565 make 3595, so 5 of the peasant's 10 seconds fit into
    // the hour and 5 remain.
    engine().getProductionSpot(1)->leftTime = 3565;  // The peasant is half done when the hour ends.
    GameStateController::get_instance().save();
    const auto progress = [] { return std::pair(engine().getAllUnits(), engine().getTrainingTimeLeft()); };

    for (int tick = 0; tick < 3600 * 4; ++tick) tickAfter(0.25);
    const double moneyPlayed = engine().get_money();
    const auto progressPlayed = progress();

    support::restartInFixtureRealm();
    // The session figures are ready before the first tick. They show net income, 6 x 3600 = 21600,
    // while the balance is only credited by the tick below.
    EXPECT_DOUBLE_EQ(engine().sessionMoneyEarned, 6 * 3600);
    EXPECT_THAT(engine().sessionUnitsTrained, ElementsAre("SOLDIER", "ELF ARCHER"));
    EXPECT_DOUBLE_EQ(engine().globalNetIncomeRate, 6) << "a resumed duel takes its loot from this";
    tickAfter(0);
    EXPECT_NEAR(engine().get_money(), moneyPlayed, 1e-6);
    EXPECT_EQ(progress(), progressPlayed);
    EXPECT_EQ(progressPlayed.second, 5);
}

// Time passes in each state the engine can be in: ticking, awake without ticks, asleep, closed,
// and restarted but not yet credited. The awake stretches add up to 100 + 50 + 30 + 20 = 200
// seconds and the absences to 9 hours, all paid at 6.06.
TEST_F(IdleEngineTest, NoStretchOfTimeIsLostOrPaidTwice) {
    // `sleep` comes before the save, so that the seconds since the last tick are accounted for in
    // what is written.
    const auto close = [](std::int64_t away) {
        engine().sleep();
        GameStateController::get_instance().save();
        support::restartInFixtureRealm(away);
    };
    buildThreeMines();
    engine().set_money(0);
    tickAfter(100);
    passSeconds(50);  // Under a pop-up.
    close(8 * HOUR);
    passSeconds(30);  // On the welcome-back summary, with the night not yet credited.
    close(HOUR);
    engine().sleep();  // In the background, and back again.
    tickAfter(20);
    close(0);
    tickAfter(0);
    EXPECT_NEAR(engine().get_money(), 6.06 * (9 * 3600 + 200), 1e-6);
}

// The credit for an absence and its doubling are separate payments that may come in either order.
// The save has to remember each one, or a restart between them would pay twice or lose the rest.
TEST_F(IdleEngineTest, AnAbsenceIsDoubledOnceWhateverComesFirst) {
    constexpr double NIGHT = 6 * 8 * 3600;
    // As the welcome-back summary offers it; paying saves, as every payment does.
    const auto doubleTheAbsence = [] {
        DoubleInitialIncomeReward(support::member("player1"), engine().get_sessionMoneyToDouble(), RewardCost::FREE)
            .consume();
        GameStateController::get_instance().save();
    };
    buildThreeMines();
    engine().set_money(0);
    GameStateController::get_instance().save();

    // Paid before the first tick has credited the night, and killed: the night is still owed, its doubling is not.
    support::restartInFixtureRealm(8 * HOUR);
    EXPECT_DOUBLE_EQ(engine().get_sessionMoneyToDouble(), NIGHT);
    doubleTheAbsence();
    support::restartInFixtureRealm(HOUR);
    EXPECT_DOUBLE_EQ(engine().sessionMoneyEarned, NIGHT + 6 * 3600);
    EXPECT_DOUBLE_EQ(engine().get_sessionMoneyToDouble(), 6 * 3600) << "only the hour since";
    doubleTheAbsence();
    // The second call finds nothing left to double and must add nothing.
    doubleTheAbsence();
    tickAfter(0);
    // The doubling pays the net amount and the credit pays it times 1.01, so the balance is
    // (172800 + 21600) x 2.01.
    const double bonus = engine().globalIncomeRate / engine().globalNetIncomeRate;  // Credits carry the prestige.
    EXPECT_NEAR(engine().get_money(), (NIGHT + 6 * 3600) * (1 + bonus), 1e-6);

    // Credited first, then paid: the next absence is a new one, and is offered whole.
    const double before = engine().get_money();
    support::restartInFixtureRealm(HOUR);
    tickAfter(0);
    doubleTheAbsence();
    support::restartInFixtureRealm(HOUR);
    EXPECT_DOUBLE_EQ(engine().get_sessionMoneyToDouble(), 6 * 3600);
    tickAfter(0);
    // Two hours were credited with the bonus, but only the first was doubled.
    EXPECT_NEAR(engine().get_money(), before + 6 * 3600 * (1 + 2 * bonus), 1e-6);
}

// A clock set back gives an absence of zero, not a negative one that would take money or lengthen
// training. The ten seconds that follow count normally: 6.06 x 10 = 60.6, and 30 - 10 = 20 seconds
// of training left.
TEST_F(IdleEngineTest, SettingTheClockTakesNothing) {
    buildThreeMines();
    engine().produce("SOLDIER");
    engine().set_money(0);
    GameStateController::get_instance().save();

    support::restartInFixtureRealm(-5 * HOUR);
    EXPECT_EQ(engine().sessionMoneyEarned, 0);
    EXPECT_THAT(engine().sessionUnitsTrained, IsEmpty());
    platform::Clock::get_instance().shiftWallTime(-HOUR);  // And once more while it runs.
    tickAfter(10);
    EXPECT_NEAR(engine().get_money(), 60.6, 1e-9);
    EXPECT_EQ(engine().getTrainingTimeLeft(), 20);
}

// Wrong clocks may delay or advance income, but may not pay the same stretch again. An hour missed
// while the clock was behind is made up once it is right, and ten days gained by a fast clock are
// paid only the first time it shows them.
TEST_F(IdleEngineTest, AClockSetEitherWayPaysEachStretchOnce) {
    constexpr std::int64_t DAY = 24 * HOUR, PLAYED = 60'000;
    // Game seconds of training, more than any row gives, so that what it was given can be read off.
    constexpr double TRAINING = 100.0 * DAY;
    const struct {
        const char* why;
        std::vector<std::int64_t> clockErrors;  ///< How wrong the clock is at each start; an hour passes before each.
        std::int64_t expected;                  ///< Milliseconds of income and training credited in all.
    } cases[] = {
        {"back, then right", {-5 * DAY, 0}, 2 * (HOUR + PLAYED)},
        {"forward, right, forward again", {10 * DAY, 0, 10 * DAY}, 10 * DAY + 3 * (HOUR + PLAYED)},
        {"back, further back, then right", {-5 * DAY, -6 * DAY, 0}, 3 * (HOUR + PLAYED)},
    };
    for (const auto& row : cases) {
        support::restartInFixtureRealm();
        GameStateController::get_instance().setupNewGame(DifficultyMode::DIFFICULT_NORMAL);
        for (const char* id : {"player1", "cpu1"}) {
            buildThreeMines(id);
            engine(id).set_money(1000);
            // Bought before the balance is set to zero, because the soldier has to be paid for.
            // From zero, the final money is exactly what was credited.
            engine(id).produce("SOLDIER");
            engine(id).getProductionSpot(0)->leftTime = TRAINING;
            engine(id).set_money(0);
        }
        GameStateController::get_instance().save();
        std::int64_t clockError = 0;
        for (const std::int64_t error : row.clockErrors) {
            // Moves the clock by the real hour plus the change in its error. For errors of -5 days
            // and then 0, the shifts are 1 - 120 = -119 hours and 1 + 120 = 121 hours.
            support::restartInFixtureRealm(HOUR + error - std::exchange(clockError, error));
            passSeconds(PLAYED / 1000);
            for (const char* id : {"player1", "cpu1"}) engine(id).update();
            for (const char* id : {"player1", "cpu1"}) engine(id).sleep();
            GameStateController::get_instance().save();
        }
        for (const char* id : {"player1", "cpu1"}) {
            // `get_timeUnit` gives the milliseconds of one game second for that member, so the
            // same real time can mean different game time for player and computer.
            const double gameSeconds = static_cast<double>(row.expected) / engine(id).get_timeUnit();
            EXPECT_NEAR(engine(id).get_money(), engine(id).globalIncomeRate * gameSeconds, 1e-3)
                << row.why << ", " << id;
            EXPECT_NEAR(engine(id).getTrainingTimeLeft(), TRAINING - gameSeconds, 1e-3) << row.why << ", " << id;
        }
    }
}

}  // namespace
}  // namespace currentGame
