/*
 * Plays the scripted lesson on a hex map by obeying its instructions one after another, and checks
 * that each mark lies where the script needs the tap. The fixture saves its sketch in open, so a
 * test changes the sketch first and opens the screen afterwards. Nearly everything then runs
 * through follow, which waits for a text, compares the mark with the expected place and taps
 * there. Other tests tap the wrong places, take cells away from the map, or try the separate
 * two-step overlay on a bare stage.
 */
#include <gmock/gmock.h>

#include "currentGame/factions/TacticalInfo.h"
#include "currentGame/mapElements/buildings/Building.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/turns/TurnManager.h"
#include "currentGame/tutorial/OverlayTutorial.h"
#include "currentGame/tutorial/TutorialDirector.h"
#include "platform/core/Clock.h"
#include "platform/display/Graphics.h"
#include "support/HexMaps.h"
#include "support/StageDriver.h"
#include "support/game/BattleScreen.h"
#include "support/game/FixtureRealm.h"

namespace currentGame {

namespace {

using platform::Point;

class HexLesson : public testing::Test {
protected:
    HexLesson() { support::enterHexRealm(); }

    void open() {
        screen.emplace(support::BattleScreen::Setup{sketch.save(), "P1", "player1", "tutorialPlayer", true});
    }
    graph::Center& at(Point offset) { return *screen->get_levelMap().get_map().getCenterForOffsetCoordinate(offset); }
    // Worked out at the moment of the call. As an argument of follow it is therefore fixed before
    // the wait begins, and the map must not scroll until the tap.
    Point cell(double column, double row) { return screen->get_levelMap().localToGlobal(at({column, row}).point); }
    Point button(const char* id) { return driver.centreOf(*driver.get(id)); }
    // Reaches the director through the TurnManager singleton, so the battle has to be open.
    static void unlock() {
        TurnManager::get_instance().get_tutorialDirector()->get_eventDispatcher().dispatchEvent(
            platform::Event(TutorialDirector::EVENT_UNLOCK));
    }

    // The clock moves by 100 ms each time the condition is asked, so the wait itself drives
    // whatever depends on the clock. The result is false when the limit runs out first.
    bool waitFor(const std::function<bool()>& condition) {
        return driver.runUntil(
            [&condition] {
                platform::Clock::get_instance().advance(100);
                return condition();
            },
            2);
    }
    /// Waits for the instruction, and taps the place at which its mark must be.
    void follow(std::string_view instruction, Point place) {
        // A failed assertion leaves just the function it stands in. This check turns the remaining
        // steps of the lesson into no-ops, so the log names the first instruction that was missed
        // and not all that come after it.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(waitFor([&] { return driver.shows(instruction); }))
            << instruction << " never followed " << driver.textOf("TutorialText");
        EXPECT_LT((driver.centreOf(*driver.get("tutorialTarget")) - place).get_length(), 1) << instruction;
        driver.tap(place);
    }
    void look(std::string_view instruction, const char* name) {
        // No failure is reported here, because the caller goes on to follow the same instruction,
        // which asserts it.
        if (!waitFor([&] { return driver.shows(instruction); })) return;
        // True at the 26th asking, which is 2.6 seconds of clock time, unless the limit of waitFor
        // ends the wait sooner. This gives the picture time to settle.
        waitFor([frames = 0]() mutable { return ++frames > 25; });
        driver.screenshot(name, 2);
    }

    void playAllTurns(bool withScreenshots) {
        // Both buttons are measured once, so they have to keep their places for the whole lesson.
        // The comparison with the mark in follow would show a shift.
        const Point endTurn = button("EndTurnButton"), deploy = button("DeployModeButton");
        follow("Welcome to Brimward.", cell(6, 4));
        if (withScreenshots) look("Now you can move it.", "hex-lesson-move");
        follow("Now you can move it.", cell(8, 6));
        follow("Once you finished moving", endTurn);

        follow("You can capture buildings", cell(8, 6));
        follow("Move into the city", cell(9, 7));
        follow("Next turn the city will be ours!", endTurn);

        follow("The enemy infantry attacked us!", cell(9, 7));
        // If a step has failed, nobody may stand in the city, and the health check below would go
        // through a null content.
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(at({9, 7}).building->get_owner(), "player1");
        // The infantry starts with 10, loses 3 to the attack and regains 2, which leaves 9.
        EXPECT_DOUBLE_EQ(at({9, 7}).content->get_health(), 10 - 3 + 2);
        follow("Click again", cell(9, 7));
        follow("Select the enemy infantry.", cell(10, 7));
        follow("call for reinforcements!", deploy);
        if (withScreenshots) look("Select the mortar.", "hex-lesson-deploy");
        // The entry is looked up only now, after the tap that opens the panel. Its mark lies 145
        // pixels left of the entry's centre.
        follow("Select the mortar.", button("DeployEntry") - Point{145, 0});
        // Column 6 of row 6 lies inside the zone of the sketch, whose TTT covers columns 5 to 7 of
        // that row.
        follow("Place it in the deploy area.", cell(6, 6));
        follow("Close the deploy panel.", deploy);
        follow("You can now end your turn.", endTurn);

        follow("The mortar is out of range", cell(6, 6));
        follow("Move it to the designated position.", cell(9, 6));
        follow("needs one turn to aim", endTurn);

        follow("The enemy is retreating!", cell(9, 6));
        follow("Click again", cell(9, 6));
        follow("Select the enemy infantry.", cell(11, 6));
        // The infantry still stands in the city at (9, 7), where it has been since the second
        // turn. The mortar has struck first, and this unit gives the last blow.
        follow("finish the job", cell(9, 7));
        follow("Place it in attack range.", cell(10, 6));
        follow("Attack!", cell(11, 6));
        ASSERT_TRUE(waitFor([this] { return !screen->get_winner().empty(); }));
        EXPECT_EQ(screen->get_winner(), "player1");
        EXPECT_EQ(at({11, 6}).content, nullptr);
    }

    // The mountain and the hill keep the opponent alive until the last blow of the lesson.
    support::MapSketch sketch{
        .rows = {"~~~~~~~~~~~~~~", "~~~~bbb~~~bbb~", "~~bb...bbb..ff", "~b...ff......f", "~b........f...",
                 "b...f.......mm", "b..........h.m", "b.........m...", "b....ff......f", "b...fff......f",
                 "b......h......", "b....hhh..ff..", "~bb.......fff.", "~~~bbbbbbbbbbb"},
        .zones = {"", "", "", "", "", "     TT", "     TTT"},
        .buildings = {{"City", "nobody", 9, 7}},
        .units = {{"INFANTRY", "player1", 6, 4}, {"INFANTRY", "tutorialPlayer", 12, 10}},
        .properties = {{"objectives", "attacker:destroy->tutorialPlayer,defender:destroy->player1"},
                       {"deployPoints", "0"}}};
    support::StageDriver driver;
    std::optional<support::BattleScreen> screen;
};

TEST_F(HexLesson, FollowingEveryInstructionDestroysTheOpponentInTheFifthTurn) {
    open();
    playAllTurns(true);
    // Turns count from 0, and the lesson ends four of them, so the fifth turn has the number 4.
    EXPECT_EQ(TurnManager::get_instance().get_currentTurn(), 4);
    EXPECT_TRUE(driver.shows("Well done!"));

    unlock();
    TurnManager::get_instance().restart();
    // A restart must take the mark away, or it would lie over the new battle.
    EXPECT_EQ(driver.find("tutorialTarget"), nullptr);
}

TEST_F(HexLesson, ThePlayerWinsAfterFiveTurnsEvenIfTheOpponentHasUnitsLeft) {
    // This unit stands far from the lesson's path and survives it, so the objective of destroying
    // the opponent is not met. The win has to come from the turn count, one turn later than in the
    // test above.
    sketch.units.push_back({"INFANTRY", "tutorialPlayer", 2, 10});
    open();
    playAllTurns(false);
    EXPECT_EQ(TurnManager::get_instance().get_currentTurn(), 5);
}

TEST_F(HexLesson, OnlyATapOnTheMarkLeadsOn) {
    open();
    driver.step();
    for (const char* instruction : {"Welcome to Brimward.", "Now you can move it."}) {
        unlock();
        driver.tap(cell(7, 5));
        driver.tap("EndTurnButton");
        EXPECT_TRUE(driver.shows(instruction));
        // In the first round this is the marked cell and leads on to the second instruction. In
        // the second round the mark has moved to (8, 6).
        driver.tap(cell(6, 4));
    }
}

TEST_F(HexLesson, AMapWithoutTheScriptsCellsIsAnError) {
    // Rows 0 to 6 remain, so cells of the script such as (9, 7) and (10, 7) no longer exist. The
    // city and the units have to go or move with them, since they stood in the rows cut off.
    sketch.rows.resize(7);
    sketch.buildings.clear();
    sketch.units = {{"INFANTRY", "player1", 6, 4}, {"INFANTRY", "tutorialPlayer", 1, 1}};
    open();
    TurnManager::get_instance().endCurrentMemberTurn();
    EXPECT_THAT([] { TurnManager::get_instance().get_tutorialDirector()->startTurn(); },
                testing::ThrowsMessage<std::exception>("Center can't be null"));
}

TEST(OverlayTutorial, PassesOneTapOnInEachOfItsTwoSteps) {
    support::StageDriver driver;
    const auto beneath = driver.stage().addNew<platform::Sprite>();
    beneath->get_graphics().beginFill(0x336633);
    beneath->get_graphics().drawRect(0, 0, 480, 800);
    beneath->get_graphics().endFill();
    std::vector<Point> taps;
    const auto listener =
        beneath->addEventListener<platform::MouseEvent>(platform::MouseEvent::CLICK, [&taps](const auto& tap) {
            taps.push_back({tap.stageX, tap.stageY});
        });
    // Added after the sprite, so it lies above it and is the first to get the taps.
    const auto overlay = driver.stage().addNew<OverlayTutorial>();

    std::vector<Point> marks;
    for (const char* text : {"la primera parte", "la segunda parte"}) {
        EXPECT_TRUE(driver.shows(text));
        EXPECT_FALSE(overlay->isFinished());
        marks.push_back(driver.centreOf(*driver.get("touchArea")));
        driver.tap(marks.back());
    }
    EXPECT_TRUE(overlay->isFinished());
    EXPECT_NE(marks[0], marks[1]);
    // The overlay is finished, so this third tap must not reach the sprite, or there would be
    // three taps against two marks.
    driver.tap("touchArea");
    EXPECT_EQ(taps, marks);
    driver.screenshot("hex-overlay");
}

}  // namespace

}  // namespace currentGame
