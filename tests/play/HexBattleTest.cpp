/*
 * Plays battles on small hex maps through a simulated stage and judges them by the state of the
 * map and its members. HexBattle opens a sketched map, and playUntil moves the clock and the stage
 * on together until a condition holds, checking the units against their cells on the way. The
 * computer-only tests then ask who won and how, while HumanHexBattle brings its own map and drives
 * camera, deployment and turns with the pointer. Much of the battle's state sits in singletons
 * such as FactionsManager and TurnManager, so open has to come before units or turns are read.
 */
#include <gmock/gmock.h>

#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/TacticalInfo.h"
#include "currentGame/factions/info/utils/TacticalInfoUtils.h"
#include "currentGame/mapElements/buildings/Building.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "currentGame/turns/TurnManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Trace.h"
#include "platform/display/KeyboardEvent.h"
#include "support/HexMaps.h"
#include "support/StageDriver.h"
#include "support/game/BattleScreen.h"
#include "support/game/FixtureRealm.h"

namespace currentGame {

namespace {

using platform::Point;
using support::BattleScreen;
using support::member;

/// Whole battles in which every member is played by the tactic AI.
class HexBattle : public testing::Test {
protected:
    HexBattle() { support::enterHexRealm(); }

    /// The attacker comes from the west and must take the defender's keep in the east.
    void open(const std::string& attacker, const std::string& defender, const std::string& province) {
        const auto named = [](const char* name) { return std::map<std::string, std::string>{{"objectiveName", name}}; };
        const support::MapSketch sketch{
            .rows = {"ff..mm.r..hh", "f...m..r...f", "....h..r....", ".------+---.", "..f....r..f.", ".ff...r.....",
                     "......r..h..", "..----+---..", "bb....r..bbb", "~~bbbbr~~~~~"},
            .zones = {"", "", "", "", "", "", "22", "22", "22"},
            .buildings = {{"Factory", attacker, 1, 3, named("Camp")},
                          {"City", "nobody", 4, 2, named("Mill")},
                          {"City", "nobody", 4, 7, named("Ford")},
                          {"City", "objective", 10, 3, named("Keep")}},
            .units = {{"SOLDIER", attacker, 2, 2}, {"SOLDIER", attacker, 2, 6}, {"SOLDIER", defender, 9, 5}},
            .properties = {{"objectives", "attacker:capture->Keep*14,defender:defend->Keep*14"},
                           {"deployPoints", "3"}}};
        screen.emplace(BattleScreen::Setup{sketch.save(), province, attacker, defender});
    }

    /// Runs frames of a fifth of a second, and checks after each that the cells and the units agree.
    void playUntil(const std::function<bool()>& done) {
        // The condition is asked before each frame, so one that already holds costs no time. The
        // limit of 1000 frames at 200 ms is 200 seconds of clock time.
        for (int frame = 0; frame < 1000 && !done(); ++frame) {
            platform::Clock::get_instance().advance(200);
            driver.step();
            for (const auto& unit : FactionsManager::get_instance().get_allUnits()) {
                // A dead unit can still be in the list, and the two checks below are meant for
                // units that hold a cell.
                if (unit->get_isDead()) continue;
                ASSERT_EQ(unit->get_positionNode()->content, unit.get());
                ASSERT_TRUE(unit->canDeployIn(*unit->get_positionNode()));
            }
        }
        ASSERT_TRUE(done()) << "stuck in turn " << TurnManager::get_instance().get_currentTurn();
    }
    void playToTheEnd() {
        playUntil([this] { return !screen->get_winner().empty(); });
        const FactionMember& winner = member(screen->get_winner());
        // Taking the Keep and wiping out the enemy are both ways to win, so either will do, but a
        // winner with neither is an error.
        EXPECT_TRUE(winner.id == ownerOf("Keep") || TurnManager::get_instance().allEnemiesDestroyed(winner));
    }

    /// Events are far too rare to wait for: brings one on when the member first starts a turn in this standing.
    /// `coin` decides between rebels and reinforcements.
    void tempt(const std::string& id, MissionStatus status, double coin) {
        scope += platform::listenToTrace([=, done = false](std::string_view line) mutable {
            // The lambda copies id, status and coin because it runs after tempt has returned. Its
            // own done flag makes it act once, so a listener that has fired stays quiet while a
            // later one waits.
            if (done || line != "startMemberTurn " + id || TacticalInfoUtils::getMissionStatus(id) != status) return;
            done = true;
            platform::scriptRandom({0, coin});
        });
    }

    // Counts the fallen with the living, so a death does not lower the number: 3 standing and 2
    // lost make 5.
    static std::size_t unitsFielded(const std::string& id) {
        return member(id).tacticalInfo->get_units().size() + member(id).tacticalInfo->getLostUnits().size();
    }
    static std::string ownerOf(const std::string& building) {
        return FactionsManager::get_instance().getBuildingByName(building)->get_owner();
    }

    // Members are destroyed from last to first, so the scope goes before the screen, and the
    // driver outlives both.
    support::StageDriver driver;
    std::optional<BattleScreen> screen;
    platform::Scope scope;
};

class SeededHexBattle : public HexBattle, public testing::WithParamInterface<int> {};

TEST_P(SeededHexBattle, TwoComputerMembersDeployCaptureAndFightToAWin) {
    // Seeding comes before open, so that whatever the setup draws is repeatable too.
    platform::seedRandom(GetParam());
    open("cpu1", "cpu2", "P4");
    playToTheEnd();
    EXPECT_TRUE(ownerOf("Mill") != "nobody" || ownerOf("Ford") != "nobody");
    // The sketch gives cpu1 two soldiers and cpu2 one, so more than 4 takes at least three further
    // units for the first and four for the second.
    for (const char* id : {"cpu1", "cpu2"}) EXPECT_GT(unitsFielded(id), 4) << id << " deployed too little";
    // If 5 and 6 were fielded, 11 units on the map would mean no losses, and 10 or fewer pass.
    EXPECT_LT(FactionsManager::get_instance().get_allUnits().size(), unitsFielded("cpu1") + unitsFielded("cpu2"))
        << "nobody fell";
}

// Range leaves its end out, so the seeds are 1 to 5.
INSTANTIATE_TEST_SUITE_P(Seeds, SeededHexBattle, testing::Range(1, 6));

TEST_F(HexBattle, ANeighbourRebelsAndReinforcementsTakePart) {
    // Rebels rise only for a human who defends, so the AI plays the human's side here.
    open("cpu2", "player1", "P1");
    tempt("cpu2", MissionStatus::STARTING, 0);
    // cpu1 is neither attacker nor defender here, so its first unit shows that the event brought
    // it in.
    playUntil([] { return unitsFielded("cpu1") > 0; });

    // The other two events need the opening to be over, and the defender far behind.
    TurnManager::get_instance().set_currentTurn(4);
    // Sixty kills credited by hand put player1 behind without a unit on the map having to die.
    for (const char* id : {"cpu1", "cpu2"}) {
        for (int kill = 0; kill < 30; ++kill)
            member(id).tacticalInfo->awardKill(UnitFactory::get_instance().createUnitById("PEASANT"));
    }
    tempt("player1", MissionStatus::LOSING, 0.25);
    playUntil([] { return unitsFielded("rebels") > 0; });
    tempt("player1", MissionStatus::LOSING, 0.75);
    playUntil([this] { return driver.shows("Event: New Reinforcementes!"); });

    playUntil([] { return !member("player1").tacticalInfo->getLostUnits().empty(); });
    driver.screenshot("hex-battle", 2);
    playToTheEnd();
}

/// The squire, who has no director, plays by the pointer against cpu1.
class HumanHexBattle : public HexBattle {
protected:
    // Hides the three-argument open of the base class. The sketch is saved at this point, so a
    // test that wants another map must replace it first.
    void open() {
        screen.emplace(BattleScreen::Setup{sketch.save(), "P2", "squire", "cpu1"});
        driver.step();
    }
    LevelMap& map() { return screen->get_levelMap(); }
    graph::Center& at(double column, double row) {
        return *map().get_map().getCenterForOffsetCoordinate({column, row});
    }
    // The result holds until the camera moves, so the tests ask again after each pan or zoom.
    Point onStage(const graph::Center& cell) { return map().localToGlobal(cell.point); }
    double zoom() { return map().get_parent()->get_scaleX(); }
    void endTurn() {
        driver.tap("EndTurnButton");
        playUntil([] { return TurnManager::get_instance().get_currentMember()->id == "squire"; });
        driver.runFor(1);
    }

    support::MapSketch sketch{
        .rows = {"ff..mm....", "f...m.....", "....h.....", ".-------..", "..f.....f.", ".ff.......", "......h...",
                 "..........", "bb.....bbb", "~~bbbbb~~~"},
        .buildings = {{"City", "squire", 1, 3}, {"City", "cpu1", 9, 0}},
        .units = {{"SOLDIER", "squire", 3, 5}, {"SOLDIER", "cpu1", 9, 7}},
        .properties = {{"objectives", "attacker:destroy->cpu1,defender:destroy->squire"}, {"deployPoints", "0"}}};
};

TEST_F(HumanHexBattle, TheCameraPansAndZoomsAndTapsStillFindTheirCells) {
    open();
    const Unit& soldier = *at(3, 5).content;
    const Point start = onStage(at(3, 5));
    driver.drag(start, start + Point{-40, 30});
    EXPECT_LT((onStage(at(3, 5)) - start - Point{-40, 30}).get_length(), 1.5);
    EXPECT_FALSE(soldier.canMoveTo(at(4, 5))) << "a drag that begins on a unit does not select it";

    const Point middle = map().globalToLocal({240, 360});
    const auto expectZoom = [&](double expected) {
        driver.runFor(1.1);
        EXPECT_DOUBLE_EQ(zoom(), expected);
        // The camera rests on whole pixels, so each step may lose a part of one.
        EXPECT_LT((map().globalToLocal({240, 360}) - middle).get_length(), 6) << "at zoom " << expected;
    };
    driver.tap("ZoomInButton");
    expectZoom(1.25);
    // One step is 0.25, so five notches from 1.25 would reach 2.5, but the zoom stops at 2. The
    // two steps back then give 1.5, which shows that the surplus notches were not stored up.
    for (int notch = 0; notch < 5; ++notch) driver.wheel({100, 200}, 1);
    expectZoom(2);
    driver.wheel({100, 200}, -1);
    driver.tap("ZoomOutButton");
    expectZoom(1.5);

    const double before = onStage(at(3, 5)).x;
    driver.stage().dispatchEvent(platform::KeyboardEvent(platform::KeyboardEvent::KEY_DOWN, platform::keys::RIGHT));
    driver.step(4);
    driver.stage().dispatchEvent(platform::KeyboardEvent(platform::KeyboardEvent::KEY_UP, platform::keys::RIGHT));
    driver.runFor(0.5);
    // Moving the camera right carries the cell left: 2 + 4 + 6 + 8 is 20 pixels, and 16 more of
    // coasting make 36.
    EXPECT_NEAR(onStage(at(3, 5)).x, before - (2 + 4 + 6 + 8) - 16, 1.5) << "four frames of speeding up, then coasting";

    driver.tap(onStage(at(3, 5)));
    driver.screenshot("hex-zoomed", 2);
    driver.tap(onStage(at(4, 6)));
    driver.runFor(0.5);
    EXPECT_EQ(soldier.get_positionNode(), &at(4, 6));
}

TEST_F(HumanHexBattle, ThePlayerDeploysAndThenWatchesTheComputersTurn) {
    open();
    member("squire").tacticalInfo->deployPoints = 1;
    member("squire").tacticalInfo->deployableUnits["MORTAR"] = 1;
    driver.tap("DeployModeButton");
    driver.tap("DeployEntry");
    // The refused first tap must leave the unit chosen, or the second tap would place nothing.
    for (const auto* cell : {&at(5, 3), &at(2, 3)}) driver.tap(onStage(*cell));
    EXPECT_EQ(at(5, 3).content, nullptr) << "outside the city's zone";
    ASSERT_NE(at(2, 3).content, nullptr);
    // A unit just deployed cannot be selected yet. The wait further down takes the change of this
    // flag as the sign that the squire's turn has come back.
    EXPECT_FALSE(at(2, 3).content->get_canBeSelected());

    driver.tap("EndTurnButton");
    driver.tap("ZoomInButton");
    driver.press({100, 100});
    driver.moveTo({300, 300});
    // Following the pointer 200 pixels to the right would raise x, so a negative x shows that the
    // flight prevails over the drag.
    EXPECT_LT(map().get_parent()->get_x(), 0) << "the camera is flying east to the computer's unit";
    driver.release({300, 300});
    playUntil([this] { return at(2, 3).content->get_canBeSelected(); });
    driver.runFor(1);
    EXPECT_LT((onStage(at(9, 7)) - Point{240, 360}).get_length(), 1.5);
    // The tap on the zoom button fell into the computer's turn and must have had no effect.
    EXPECT_EQ(zoom(), 1);
    EXPECT_EQ(at(9, 7).content, nullptr);
}

TEST_F(HumanHexBattle, ADyingComputerUnitSparesAnEnemyThatHasNotActedYetButWouldAnswer) {
    // The right-hand side is built in full before the assignment, so it can still copy the
    // properties of the old sketch.
    sketch = {.rows = {"..", "##"},
              .units = {{"SOLDIER", "squire", 0, 0}, {"SOLDIER", "cpu1", 1, 0}},
              .properties = sketch.properties};
    open();
    // Shared ownership keeps the unit readable for the last checks even if the battle drops it.
    const auto dying = at(1, 0).content->shared();
    // Healing by a negative amount is damage: from 10 health it is 1 - 10, or -9, which leaves 1.
    dying->heal(1 - dying->get_health());
    endTurn();
    EXPECT_EQ(dying->get_health(), 1);
    EXPECT_EQ(at(0, 0).content->get_health(), Unit::MAX_HEALTH);
}

}  // namespace

}  // namespace currentGame
