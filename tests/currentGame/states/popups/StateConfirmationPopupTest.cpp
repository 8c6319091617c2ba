/*
 * Checks that a confirmation popup offers the buttons it was asked for, keeps the game paused
 * until one is pressed, and then records the answer and leaves the stack. The first test does this
 * for each of the four answers in turn, the second looks at title, text and button positions.
 */
#include "currentGame/states/popups/StateConfirmationPopup.h"

#include <gmock/gmock.h>

#include "currentGame/gameController/GameController.h"
#include "platform/toolkit/controls/Image.h"
#include "support/game/ScreenDriver.h"

namespace currentGame {
namespace {

using enum ConfirmationResult;

TEST(ConfirmationPopup, PausesUntilAnOfferedAnswerIsPressed) {
    support::ScreenDriver driver;
    const std::pair<const char*, ConfirmationResult> answers[] = {
        {"YesButton", YES}, {"OkButton", OK}, {"NoButton", NO}, {"CancelButton", CANCEL}};
    for (const auto& [button, answer] : answers) {
        // UNDEFINED is passed along with the answer and must not produce a button: the loop below
        // finds the requested one and none of the other three.
        const auto popup =
            driver.open<StateConfirmationPopup>(ConfirmationTitle::INFO, "Well?", std::vector{answer, UNDEFINED});
        driver.runFor(0.6);
        for (const auto& other : answers) EXPECT_EQ(driver.find(other.first) != nullptr, other.second == answer);
        // A tap away from the buttons must neither answer nor close the popup.
        driver.tap(platform::Point{20, 20});
        EXPECT_EQ(popup->result, UNDEFINED);
        EXPECT_TRUE(GameController::get_instance().get_paused());

        driver.tap(button);
        EXPECT_EQ(popup->result, answer);
        EXPECT_FALSE(GameController::get_instance().get_paused());
        EXPECT_THAT(driver.screens.get_stateStack(), testing::IsEmpty());
        EXPECT_FALSE(driver.shows("Well?"));
    }
}

TEST(ConfirmationPopup, ShowsItsTitleAWrappedMessageAndYesLeftOfNo) {
    support::ScreenDriver driver;
    const std::string message =
        "Are you sure you want to start a new game?\n\nAll your current game progress will be lost.";
    // NO is listed first on purpose: YES still has to appear on its left, so the order of the list
    // cannot be what places the buttons.
    driver.open<StateConfirmationPopup>(ConfirmationTitle::CONFIRM, message, std::vector{NO, YES});
    driver.runFor(0.6);
    driver.screenshot("confirmation-popup", 2);

    EXPECT_EQ(driver.get("Title")->as<platform::toolkit::Image>()->get_resource(), "ui/img/EN/Confirm.png");
    EXPECT_EQ(driver.textOf("Message"), message);
    // A scale of 1 means the message fits by wrapping alone, without being shrunk.
    EXPECT_EQ(driver.findText(message)->get_fitScale(), 1);
    EXPECT_LT(driver.get("YesButton")->get_x(), driver.get("NoButton")->get_x());
}

}  // namespace
}  // namespace currentGame
