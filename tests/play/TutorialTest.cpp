/*
 * Plays the tutorial as a new player would, and checks where it leads. A parameterized test
 * follows the whole lesson on each difficulty, and the other tests depart from it: they close the
 * game, reset it, tap ahead of the hands or lose the first battle. They all drive a Beginner,
 * whose followUntil carries play on to a named step, while direct calls such as tap, setArmy and
 * reopen make the departures.
 */
#include <gmock/gmock.h>

#include "currentGame/tutorial/TutorialManager.h"
#include "play/Beginner.h"

namespace currentGame {
namespace {

using Step = TutorialStepEvent;
using enum DifficultyMode;

// Compared with ElementsAreArray, so a step that is missing, repeated or out of order fails the
// test. The order also tells how far a shortcut jumps in the tests below.
const std::vector<std::string_view> ALL_STEPS = {Step::STEP_INTRO,
                                                 Step::STEP_CHOSE_DIFFICULTY,
                                                 Step::STEP_LOAD_TUTORIAL_MAP,
                                                 Step::STEP_OPEN_CASTLE_POPUP,
                                                 Step::STEP_OPEN_CASTLE,
                                                 Step::STEP_BUY_GOLD_MINE,
                                                 Step::STEP_FACTORY_TAB,
                                                 Step::STEP_UNLOCK_PEASANT,
                                                 Step::STEP_TRAIN_TAB,
                                                 Step::STEP_PEASANT_SELECTED,
                                                 Step::STEP_TRAIN_PEASANT,
                                                 Step::STEP_TRAINED_PEASANT,
                                                 Step::STEP_ARMY_TAB,
                                                 Step::STEP_CLOSE_TABS,
                                                 Step::STEP_READY_TO_ATTACK_P2,
                                                 Step::STEP_ATTACK_P2,
                                                 Step::STEP_P2_BATTLE_LOADED,
                                                 Step::STEP_P2_READY_TO_BATTLE,
                                                 Step::STEP_START_P2_BATTLE,
                                                 Step::STEP_P2_BATTLE_ENDED,
                                                 Step::STEP_LOAD_TUTORIAL_MAP_WITH_P2,
                                                 Step::STEP_END};

class TutorialOnEachDifficulty : public testing::TestWithParam<DifficultyMode> {};

TEST_P(TutorialOnEachDifficulty, TheHandsLeadThroughEveryStepToTheFirstConquest) {
    Beginner player;
    // DIFFICULT_NORMAL and DIFFICULT_IRONMAN take the second hand and the others do not, so one
    // run over the difficulties covers both ways.
    player.prefersSecondHand = GetParam() == DIFFICULT_NORMAL || GetParam() == DIFFICULT_IRONMAN;
    player.takesPictures = GetParam() == DIFFICULT_NORMAL;
    player.startNewGame(GetParam(), Beginner::Tutorial::ON);
    EXPECT_EQ(player.find("premiumCoins"), nullptr);

    player.followUntil(Step::STEP_END);
    // The checks that follow want the lesson gone, not merely at its last step, so the game runs
    // on a little.
    player.runFor(1.1);
    EXPECT_THAT(player.steps(), testing::ElementsAreArray(ALL_STEPS));
    EXPECT_EQ(player.ownerOf("P2"), "player1");
    EXPECT_EQ(player.find("tutorial"), nullptr);
    EXPECT_NE(player.find("premiumCoins"), nullptr);
    EXPECT_NE(player.find("restartCoins"), nullptr);
}

// GoogleTest takes each run's name from toString, so the names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, TutorialOnEachDifficulty, testing::ValuesIn(allValues<DifficultyMode>()),
                         [](const auto& run) { return toString(run.param); });

TEST(TutorialInPlay, StartsAfreshUntilADifficultyIsChosenAndIsOverAfterALaterRestart) {
    Beginner player;
    player.start();
    player.reopen();
    EXPECT_TRUE(player.shows("Welcome to Corvantis!"));
    player.screenshot("tutorial-01");
    player.tap("EasyButton");
    player.followUntil(Step::STEP_TRAIN_PEASANT);
    // Taken before the game closes, so the minute away must add exactly one: 2 peasants here would
    // have to be 3 after the reopening.
    const int peasants = player.army()["PEASANT"];

    player.reopen(std::chrono::minutes(1));
    player.closeSummary();
    EXPECT_EQ(player.find("tutorial"), nullptr);
    EXPECT_NE(player.find("premiumCoins"), nullptr);
    EXPECT_EQ(player.army()["PEASANT"], peasants + 1);
    player.attack("P2");
    EXPECT_TRUE(player.fight());
}

TEST(TutorialInPlay, BeginsAgainWhenTheGameIsResetInMidLesson) {
    Beginner player;
    player.startNewGame(DIFFICULT_NORMAL, Beginner::Tutorial::ON);
    player.followUntil(Step::STEP_FACTORY_TAB);
    player.tap("settingsButton");
    player.waitFor("StateSettings");
    player.tap("ResetGame");
    player.waitFor("StateConfirmationPopup");
    player.tap("YesButton");
    player.waitFor("StateSelectDifficulty");
    EXPECT_TRUE(player.shows("Welcome to Corvantis!"));

    // The second lesson is on another difficulty and goes one step past STEP_FACTORY_TAB, where
    // the first was cut off.
    player.tap("EasyButton");
    player.followUntil(Step::STEP_UNLOCK_PEASANT);
}

TEST(TutorialInPlay, TheHandsOutlastAClosedTooltipAndKeepUpWithAPlayerWhoRunsAhead) {
    Beginner player;
    player.startNewGame(DIFFICULT_EASY, Beginner::Tutorial::ON);
    player.followUntil(Step::STEP_OPEN_CASTLE_POPUP);
    player.runFor(0.1);
    const platform::Point button = player.get("hand1")->localToGlobal({});
    player.tap(platform::Point{5, 400});  // The sea.
    player.runFor(0.1);
    ASSERT_NE(player.find("hand1"), nullptr) << "a spot keeps its place until it is told anew";
    EXPECT_EQ(player.find("hand1")->localToGlobal({}), button);

    player.followUntil(Step::STEP_BUY_GOLD_MINE);
    player.setMoney(500);
    player.followUntil(Step::STEP_TRAIN_PEASANT);
    // Two more orders and a change of tab without waiting for the hands, so the lesson has to
    // catch up with STEP_ARMY_TAB by itself.
    for (int more = 0; more < 2; ++more) player.tap("trainButton");
    player.tap("armyTabButton");
    ASSERT_TRUE(player.runUntil([&] { return player.currentStep() == Step::STEP_ARMY_TAB; }, 3));

    for (const auto step : {Step::STEP_ARMY_TAB, Step::STEP_CLOSE_TABS}) {
        player.followUntil(step);
        // Counted anew at each step, so each pass sees a peasant join while the lesson waits
        // there, and the hand must still be shown after it.
        const int peasants = player.army()["PEASANT"];
        ASSERT_TRUE(player.runUntil([&] { return player.army()["PEASANT"] > peasants; }));
        EXPECT_NE(player.find("hand0"), nullptr) << step;
    }
}

TEST(TutorialInPlay, SurvivesLeavingTheEconomyEarlyAndLosingTheDuel) {
    Beginner player;
    player.startNewGame(DIFFICULT_NORMAL, Beginner::Tutorial::ON);
    player.followUntil(Step::STEP_OPEN_CASTLE);
    player.runFor(1);
    player.tap("closeButton");
    // Closing the castle jumps over the eight economy steps from STEP_BUY_GOLD_MINE to
    // STEP_ARMY_TAB.
    EXPECT_EQ(player.currentStep(), Step::STEP_CLOSE_TABS);

    const std::string enemy = player.ownerOf("P2");
    player.setArmy({{"PEASANT", 1}});
    // A lone peasant against a dragon makes the loss; the armies are exchanged further down to
    // make the win.
    player.setArmy({{"DRAGON", 1}}, enemy);
    player.followUntil(Step::STEP_P2_BATTLE_ENDED);
    player.runFor(1);
    player.leaveResult();
    ASSERT_EQ(player.ownerOf("P2"), enemy);
    EXPECT_EQ(player.find("hand0"), nullptr);

    player.setArmy({{"DRAGON", 1}});
    player.setArmy({{"PEASANT", 1}}, enemy);
    player.attack("P2");
    ASSERT_TRUE(player.fight());
    player.followUntil(Step::STEP_END);
}

}  // namespace
}  // namespace currentGame
