/*
 * Opens the power reset popup for several balances and incomes, compares the five texts it shows,
 * and tries to claim. The question is declined and the popup cancelled in each pass, so the coins
 * must be unchanged at the end and the pause lifted.
 */
#include "currentGame/states/popups/StatePowerResetPopup.h"

#include <gmock/gmock.h>

#include "currentGame/gameController/GameController.h"
#include "currentGame/gamestate/GameState.h"
#include "support/game/ScreenDriver.h"

namespace currentGame {
namespace {

TEST(PowerResetPopup, OffersCoinsForTheIncomeOfAllRealms) {
    // The incomes of both realms are added: 30000 + 70000 shows as 100.000 K$/s and earns 2 coins,
    // while 40000 earns none. The same 2 coins add 0.05 % to an empty balance but 0.07 % on top of
    // 12.
    const struct {
        double coins, mainIncome, frozenIncome;
        std::vector<std::string> shown;
    } offers[] = {
        {0, 0, 0, {"0", "0.000 $/s", "1.00 %", "+0.00 %", "0"}},
        {0, 40000, 0, {"0", "40.000 K$/s", "1.00 %", "+0.00 %", "0"}},
        {0, 30000, 70000, {"0", "100.000 K$/s", "1.00 %", "+0.05 %", "2"}},
        {12, 150000, 0, {"12", "150.000 K$/s", "1.34 %", "+0.07 %", "2"}},
    };
    support::ScreenDriver driver;
    for (const auto& offer : offers) {
        GameState::current().restartCoins = offer.coins;
        GameState::current().globalIncomePerScenario = {{"MAIN", offer.mainIncome}, {"FROZEN", offer.frozenIncome}};
        driver.open<StatePowerResetPopup>();
        driver.runFor(0.6);
        std::vector<std::string> shown;
        for (const char* name : {"restartCoinsText", "incomeRateText", "globalIncomeRateMultiplierText",
                                 "gainedMultiplierText", "claimButton/text"}) {
            shown.push_back(driver.textOf(name));
        }
        EXPECT_EQ(shown, offer.shown);

        // Tapped even when there is nothing to claim; the question may then not appear, which the
        // comparison with "0" checks.
        driver.tap("claimButton");
        driver.runFor(0.6);
        const bool asked = driver.shows("restart the world?");
        EXPECT_EQ(asked, offer.shown.back() != "0") << offer.shown[1];
        if (asked) driver.tap("NoButton");
        // Activating the game again must not lift the pause while the popup is open.
        driver.activate();
        driver.step(2);
        EXPECT_TRUE(varesk::State::inPause());

        driver.tap("cancelButton");
        EXPECT_THAT(driver.screens.get_stateStack(), testing::IsEmpty());
        EXPECT_FALSE(varesk::State::inPause() || GameController::get_instance().get_paused());
        EXPECT_EQ(GameState::current().restartCoins, offer.coins);
        driver.runFor(0.6);
    }
}

}  // namespace
}  // namespace currentGame
