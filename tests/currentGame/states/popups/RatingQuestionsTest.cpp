/*
 * Walks through the chain of rating popups once for each row of a table, where a row gives the
 * answers to press and the notice, page views and stored flag they must lead to. One driver and
 * one fake browser serve all rows, so each pass must leave the state stack empty and the game
 * unpaused for the next.
 */
#include <gmock/gmock.h>

#include "currentGame/gameController/GameController.h"
#include "currentGame/states/popups/StatePreRateUsPopup.h"
#include "platform/services/LaunchSettings.h"
#include "support/FakeBrowser.h"
#include "support/game/ScreenDriver.h"
#include "varesk/gamestate/GameStateManager.h"

namespace currentGame {
namespace {

TEST(RatingQuestions, EveryBranchEndsWithItsNoticeAndClosesTheWholeChain) {
    // A first "No" ends the chain at once, and the feedback address decides whether its notice
    // names somewhere to write. A first "Yes" leads on to the second question.
    const struct {
        std::string feedbackEmail;
        std::vector<std::string> answers, pageViews;
        std::string noticeEnding;
        bool rated;
    } branches[] = {
        {"", {"NoButton"}, {"PreRatePopup", "Enjoy-No"}, "Sorry  to  hear  that...", false},
        {"hello@example.org", {"NoButton"}, {"PreRatePopup", "Enjoy-No"}, "know  at\nhello@example.org", false},
        {"", {"YesButton", "NoButton"}, {"PreRatePopup", "Enjoy-Yes", "RatePopup", "Rate-No"}, "friends!", false},
        {"", {"YesButton", "YesButton"}, {"PreRatePopup", "Enjoy-Yes", "RatePopup", "Rate-Yes"}, "support.", true},
    };
    support::ScreenDriver driver;
    const support::FakeBrowser browser;
    platform::LaunchSettings::get_instance().storeUrl = "https://store.example/corvantis";
    for (const auto& branch : branches) {
        SCOPED_TRACE(branch.noticeEnding);
        platform::LaunchSettings::get_instance().feedbackEmail = branch.feedbackEmail;
        // Page views pile up in the shared driver, and the comparison at the end of the pass is
        // for this row alone.
        driver.traces.lines.clear();
        driver.open<StatePreRateUsPopup>();
        for (const std::string& answer : branch.answers) {
            driver.runFor(0.6);
            driver.tap(answer);
        }
        driver.runFor(0.6);
        EXPECT_THAT(driver.textOf("Message"), testing::EndsWith(branch.noticeEnding));
        // The flag must have been stored even when it is false, because the result of the lookup
        // is dereferenced. Just the last row rates, so no later row can read a true left behind.
        EXPECT_EQ(*varesk::GameStateManager::get_instance().get_storedObject().find("alreadyRated")->as<bool>(),
                  branch.rated);

        driver.tap("OkButton");
        driver.step(3);
        EXPECT_THAT(driver.screens.get_stateStack(), testing::IsEmpty());
        EXPECT_THAT(driver.texts(), testing::IsEmpty());
        EXPECT_FALSE(GameController::get_instance().get_paused());
        EXPECT_EQ(driver.traces.pageViews(), branch.pageViews);
    }
    // Read once after all rows: a single address shows that the store was opened by the rating
    // answer and by none of the other three.
    EXPECT_EQ(browser.takeOpened(), "https://store.example/corvantis\n");
}

}  // namespace
}  // namespace currentGame
