/*
 * Drives the tutorial through named step reports and checks what reaches the screen, the traces
 * and the stored state. The fixture pairs the tutorial singleton with a fresh ScreenDriver, whose
 * stage gets the sprite the tutorial draws in. Tests start it, report steps and register
 * coordinates, then let the driver run so that the display catches up before they look.
 */
#include "currentGame/tutorial/TutorialManager.h"

#include <gmock/gmock.h>

#include "currentGame/gamestate/GameState.h"
#include "currentGame/settings/StaticSettings.h"
#include "support/game/ScreenDriver.h"
#include "varesk/gamestate/GameStateManager.h"

namespace currentGame {
namespace {

using platform::Point;
using Step = TutorialStepEvent;
using testing::ElementsAre;
using testing::IsEmpty;
using enum TutorialCoordinate;

class Tutorial : public testing::Test {
protected:
    // Members are built in declaration order, so the driver's stage exists by the time this body
    // adds a sprite to it.
    Tutorial() { tutorial.init(*driver.stage().addNew<platform::Sprite>()); }

    void report(std::initializer_list<std::string_view> steps) {
        for (const std::string_view step : steps) tutorial.report(step);
    }

    void startOnTheMap() {
        tutorial.start();
        report({Step::STEP_CHOSE_DIFFICULTY, Step::STEP_LOAD_TUTORIAL_MAP});
    }

    // Runs the screen briefly first, so that the hands reflect the latest report. A hand that
    // can't be found is left out, so the result has zero to three points, ordered by hand name and
    // given in stage coordinates.
    std::vector<Point> hands() {
        driver.runFor(0.1);
        std::vector<Point> points;
        for (const char* name : {"hand0", "hand1", "hand2"}) {
            if (const auto hand = driver.find(name)) points.push_back(hand->localToGlobal({}));
        }
        return points;
    }

    long timesLoaded(std::string_view step) const {
        return driver.traces.count("page view /player/tutorial/tutorial/" + std::string(step));
    }

    // Dereferences the lookup unchecked, so the key must already be stored as a bool.
    static bool storedAsOnGoing() {
        return *varesk::GameStateManager::get_instance().get_storedObject().find("onGoingTutorial")->as<bool>();
    }

    support::ScreenDriver driver;
    TutorialManager& tutorial = TutorialManager::get_instance();
};

TEST_F(Tutorial, HandsShowOnTheSpotsRegisteredWhileItRuns) {
    // Neither this spot nor the next report may have an effect before the start: the first check
    // of the hands below finds none, although the castle had a spot.
    tutorial.registerCoordinate(FIRST_CASTLE, {1, 1});
    tutorial.report(Step::STEP_CHOSE_DIFFICULTY);
    EXPECT_EQ(driver.find("tutorial"), nullptr);

    startOnTheMap();
    tutorial.report(Step::STEP_OPEN_CASTLE_POPUP);
    EXPECT_THAT(hands(), IsEmpty());
    tutorial.registerCoordinate(INFRASTRUCTURE_DETAIL_BUTTON, {30, 40});
    // The open step does not point at the town, so this adds no hand. Registering a known spot
    // again, as the button is below, moves its hand instead of adding a second.
    tutorial.registerCoordinate(TOWN, {5, 5});
    EXPECT_THAT(hands(), ElementsAre(Point{30, 40}));
    tutorial.registerCoordinate(FIRST_CASTLE, {10, 20});
    tutorial.registerCoordinate(INFRASTRUCTURE_DETAIL_BUTTON, {50, 60});
    EXPECT_THAT(hands(), ElementsAre(Point{10, 20}, Point{50, 60}));
}

TEST_F(Tutorial, StrayingHidesTheHandsUntilThePlayerComesBack) {
    startOnTheMap();
    tutorial.registerCoordinate(FIRST_CASTLE, {10, 20});
    report({Step::STEP_LOAD_TUTORIAL_MAP, Step::STEP_READY_TO_ATTACK_P2});
    EXPECT_EQ(hands().size(), 1) << "a repeated or an ignored report changes nothing";
    EXPECT_EQ(timesLoaded(Step::STEP_LOAD_TUTORIAL_MAP), 1);

    // A stray step takes the hands away but leaves the last speech standing. Load count: 1 from
    // the start, still 1 in the first round because the step is current, 2 when the second round
    // returns from straying, 3 after the last report.
    for (const auto stray : {Step::STEP_ARMY_TAB, Step::STEP_GOODBYE}) {
        report({Step::STEP_LOAD_TUTORIAL_MAP, stray});
        EXPECT_THAT(hands(), IsEmpty()) << stray;
        EXPECT_TRUE(driver.shows("You control the blue castle."));
    }
    tutorial.report(Step::STEP_LOAD_TUTORIAL_MAP);
    EXPECT_EQ(hands().size(), 1);
    EXPECT_EQ(timesLoaded(Step::STEP_LOAD_TUTORIAL_MAP), 3);
}

TEST_F(Tutorial, TheGeneralLeavesForASilentStepButStaysWhenTheNextFollowsAtOnce) {
    tutorial.start();
    tutorial.report(Step::STEP_CHOSE_DIFFICULTY);
    driver.runFor(1.1);
    EXPECT_EQ(driver.find("general"), nullptr);

    // All three arrive with no time between them, so the silent step among them must not send the
    // general away. Two seconds outlast his departure, which took at most 1.1 above, so a
    // departure wrongly begun would show.
    report({Step::STEP_LOAD_TUTORIAL_MAP, Step::STEP_ATTACK_P2, Step::STEP_P2_BATTLE_LOADED});
    driver.runFor(2);
    EXPECT_NE(driver.find("general"), nullptr);
    EXPECT_EQ(driver.get("avatar")->get_alpha(), 1);
}

TEST_F(Tutorial, TheLastStepEndsItOnceAndTheOverlayFadesAway) {
    int finished = 0;
    const auto listener = tutorial.addEventListener(TutorialManager::EVENT_FINISHED, [&] {
        ++finished;
        // Listeners are told before the tutorial counts as over.
        EXPECT_TRUE(tutorial.get_started());
    });
    startOnTheMap();
    EXPECT_TRUE(storedAsOnGoing());
    EXPECT_FALSE(StaticSettings::AI_CAN_ATTACK());
    // Held weakly, so that the test itself doesn't keep the overlay alive and expiry shows that
    // the stage let go of it.
    const std::weak_ptr view = driver.get("tutorial");

    report({Step::STEP_ATTACK_P2, Step::STEP_P2_BATTLE_LOADED, Step::STEP_START_P2_BATTLE, Step::STEP_P2_BATTLE_ENDED,
            Step::STEP_LOAD_TUTORIAL_MAP_WITH_P2, Step::STEP_END, Step::STEP_END});
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tutorial.get_started());
    EXPECT_FALSE(storedAsOnGoing());
    // The overlay is still there after 0.5 seconds and gone after 1.1.
    driver.runFor(0.5);
    EXPECT_FALSE(view.expired());
    driver.runFor(0.6);
    EXPECT_TRUE(view.expired());
}

TEST_F(Tutorial, TheConquestLeadsToTheEndWhateverWasSkipped) {
    startOnTheMap();
    report({Step::STEP_LOAD_TUTORIAL_MAP_WITH_P2, Step::STEP_END});
    EXPECT_FALSE(tutorial.get_started());
}

TEST_F(Tutorial, EverySpeechFitsTheBubbleAtAReadableSize) {
    tutorial.start();
    driver.runFor(1.1);
    const auto speech = driver.get("avatar/text")->as<platform::TextField>();
    // Puts each line of the script into the real bubble. A scale under 0.9 means the text had to
    // shrink too far to fit.
    for (const auto& [id, step] : firstGameScript()) {
        speech->set_text(step.text);
        EXPECT_GE(speech->get_fitScale(), 0.9) << id;
    }
}

}  // namespace
}  // namespace currentGame
