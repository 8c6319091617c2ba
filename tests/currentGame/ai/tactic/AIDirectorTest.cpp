/*
 * Plays a computer member's turn on small sketched boards, from deploying units to clicking them
 * about. The click callback only records places, so the test itself has to act as the battle: it
 * moves the unit, opens the attack and sends the unlock event that lets the director go on.
 * Deployment is tested through the director, which shows new units after a delay, and on
 * TacticBehaviour alone, with scripted random numbers where a draw decides.
 */
#include "currentGame/ai/tactic/AIDirector.h"

#include "currentGame/ai/tactic/TacticBehaviour.h"
#include "currentGame/turns/BattleTest.h"
#include "platform/core/Random.h"
#include "support/VirtualTime.h"

namespace currentGame::tactic {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// cpu1's director, with its clicks recorded and not carried out.
class TacticDirector : public BattleTest {
protected:
    static BaseAIDirector& director() { return *side("cpu1").aiDirector; }
    // The director waits for this after asking for a move or an attack. Recorded clicks do not
    // cause it, so a test sends it for each wait it wants to end.
    static void unlock() {
        director().get_eventDispatcher().dispatchEvent(platform::Event(BaseAIDirector::EVENT_UNLOCK));
    }
    // A soldier costs one point and twenty are more than any test can pay for, so the points set
    // the limit.
    static void supply(int points) {
        side("cpu1").deployPoints = points;
        side("cpu1").deployableUnits = {{"SOLDIER", 20}};
    }

    // The end of the turn goes through a lambda that looks up onEndTurn when called, so a test may
    // replace that member. Units begin their turn before the director does, because it clicks the
    // first of them before startTurn returns.
    void startTurn() {
        director().start([this](graph::Center& cell) { clicks.push_back(placeOf(&cell)); }, [this] { onEndTurn(); },
                         *level, *elements);
        for (const auto& unit : side("cpu1").get_units()) unit->startTurn();
        director().startTurn();
    }
    // Empties the record, so the next expectation sees only newer clicks.
    std::vector<Place> takeClicks() { return std::exchange(clicks, {}); }

    std::vector<Place> clicks;
    int turnsEnded = 0;
    std::function<void()> onEndTurn = [this] { ++turnsEnded; };
};

TEST_F(TacticDirector, TakesItsUnitsFromLastToFirstAndWaitsOnlyForMovesAndAttacks) {
    load(Sketch{.rows = {"m#m.#....", "#########"},
                .buildings = {{"City", "nobody", 6, 0, named("Mill")}},
                .units = {{"SOLDIER", "cpu1", 2, 0},
                          {"SOLDIER", "cpu1", 0, 0},
                          {"SOLDIER", "cpu1", 5, 0},
                          {"PEASANT", "cpu2", 3, 0},
                          {"PEASANT", "cpu2", 7, 0}}});
    startTurn();
    EXPECT_THAT(takeClicks(), ElementsAre(Place(5, 0), Place(6, 0)));

    Unit& moved = unitAt(5, 0);
    // The click moved nobody, so the test carries out the move and opens the attack from the new
    // cell. The unlock then brings the click on the peasant at (7, 0).
    moved.endMovement(&at(6, 0));
    moved.startAttack(level->getAttackRange(moved));
    unlock();
    EXPECT_THAT(takeClicks(), ElementsAre(Place(7, 0)));

    // The soldier at (0, 0) finds nothing to wait for, so the one at (2, 0) follows in the same
    // call, up to its attack on (3, 0).
    unlock();
    EXPECT_THAT(takeClicks(), ElementsAre(Place(0, 0), Place(2, 0), Place(3, 0))) << "both stay put, and one attacks";
    EXPECT_EQ(turnsEnded, 0);
    unlock();
    unlock();
    EXPECT_EQ(turnsEnded, 1);
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(TacticDirector, DeploysOnItsCityFirstShowsTheUnitsLaterAndLetsThemWait) {
    loadField({}, {{"City", "cpu1", 4, 3, named("Home")}});
    supply(2);
    onEndTurn = [this] {
        ++turnsEnded;
        // Destroys the director from within its own callback, so nothing that runs afterwards may
        // touch it.
        side("cpu1").aiDirector.reset();
    };
    startTurn();
    const auto units = side("cpu1").get_units();
    ASSERT_EQ(units.size(), 2);
    EXPECT_EQ(units[0]->get_positionNode(), &at(4, 3));
    EXPECT_EQ(distance(*units[1]->get_positionNode(), at(4, 3)), 1);
    // A deployed unit has its cell at once but joins the display only when time passes.
    EXPECT_EQ(units[0]->get_parent(), nullptr);

    passSeconds(0.02);
    for (const auto& unit : units) EXPECT_EQ(unit->get_parent(), elements.get());
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_EQ(turnsEnded, 1);
}

TEST_F(TacticDirector, DoesNothingMoreOnceStopped) {
    loadField({{"SOLDIER", "cpu1", 0, 0}}, {{"City", "cpu1", 4, 3, named("Home")}});
    supply(1);
    startTurn();
    director().stop();
    // Time, the unlock event and a new turn are tried in turn, and none may wake the director. As
    // the clicks are never taken here, startTurn itself cannot have made any either.
    passSeconds(1);
    unlock();
    director().startTurn();
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_EQ(turnsEnded, 0);
}

using TacticDeployment = TacticDirector;

TEST_F(TacticDeployment, PassesOverCellsThatCannotTakeAUnit) {
    // The city's cell and its western neighbour lie in the zone of the enemy's later city.
    load(Sketch{.rows = {"~~~~#~", "~....~", "~~~~~~"},
                .buildings = {{"City", "cpu1", 3, 1, named("Home")}, {"City", "cpu2", 2, 1, named("Camp")}}});
    supply(9);
    const auto units = TacticBehaviour(support::member("cpu1"), *level).deployUnits();
    // Nine points would pay for nine soldiers, but (4, 1) is the one cell left, so eight points
    // stay unspent.
    ASSERT_EQ(units.size(), 1);
    EXPECT_EQ(units[0]->get_positionNode(), &at(4, 1));
    EXPECT_EQ(side("cpu1").deployPoints, 8);
}

TEST_F(TacticDeployment, RatesCellsByZoneAndByTheFriendsAroundThem) {
    using enum DeployZoneOccupationStatus;
    Pieces units(6, {"SOLDIER", "cpu2"});
    for (int index = 0; index < 6; ++index) units[index].column = index;
    units[0].owner = "cpu1";
    units[1].owner = "tutorialPlayer";
    load(Sketch{.rows = Sketch::plain(9, 7),
                .zones = {"", "", "", "", "", "", "2c1"},
                .buildings = {{"City", "cpu1", 4, 3, named("Home")}},
                .units = units});
    TacticBehaviour own(support::member("cpu1"), *level), other(support::member("cpu3"), *level);
    own.refreshCityDeployZones();
    EXPECT_EQ(own.getDeployZoneType(at(4, 3)), DeployZoneType::CITY);
    EXPECT_EQ(own.getDeployZoneType(at(5, 3)), DeployZoneType::CITY_BORDER);
    EXPECT_EQ(own.getDeployZoneType(at(0, 6)), DeployZoneType::BORDER);
    EXPECT_EQ(own.getDeployZoneType(at(1, 6)), DeployZoneType::BORDER);
    EXPECT_NE(own.getDeployZoneType(at(2, 6)), DeployZoneType::BORDER);

    // Units join the ring one at a time and are judged for cpu3. The first two, of cpu1 and
    // tutorialPlayer, do not count as friends; the four of cpu2 do. No friend is EMPTY, one or two
    // UNCROWDED, three or four CROWDED.
    const DeployZoneOccupationStatus expected[] = {EMPTY, EMPTY, UNCROWDED, UNCROWDED, CROWDED, CROWDED};
    for (int index = 0; index < 6; ++index) {
        unitAt(index, 0).set_positionNode(at(4, 3).neighbors[index]);
        EXPECT_EQ(other.getDeployZoneOccupationStatus(at(4, 3)), expected[index]) << index;
    }
    // Turns the first unit into cpu3's own, which makes the fifth friend.
    at(4, 3).neighbors[0]->content->set_owner("cpu3");
    EXPECT_EQ(other.getDeployZoneOccupationStatus(at(4, 3)), FULL);
}

TEST_F(TacticDeployment, AsksABorderCellFourTimes) {
    load(Sketch{.rows = Sketch::plain(3, 3), .zones = {"2"}});
    const TacticBehaviour behaviour(support::member("cpu1"), *level);
    // A draw must be below 0.2 to accept the cell, so 0.19 succeeds on the fourth try. In the
    // second script four draws of 0.2 use up the tries, and the 0 that would succeed is not
    // reached.
    platform::scriptRandom({0.2, 0.2, 0.2, 0.19});
    EXPECT_EQ(behaviour.chooseCenterToDeploy(), &at(0, 0));
    platform::scriptRandom({0.2, 0.2, 0.2, 0.2, 0});
    EXPECT_EQ(behaviour.chooseCenterToDeploy(), nullptr);
}

}  // namespace

}  // namespace currentGame::tactic
