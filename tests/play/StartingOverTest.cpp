/*
 * Gives up an advanced campaign in two ways and checks what is lost and what is kept. Claiming
 * restart coins wipes the campaign at once, while the reset in the settings waits until a
 * difficulty is chosen. Both pass through the same confirmation and the same choice, and both must
 * end in the same fresh campaign.
 */
#include <gmock/gmock.h>

#include "currentGame/gamestate/GameState.h"
#include "support/game/Player.h"

namespace currentGame {
namespace {

/// A game well under way, from which the player starts over.
class StartingOver : public testing::Test {
protected:
    StartingOver() {
        player.startNewGame();
        // Must be taken before the dragons are handed out, as it is the measure for a fresh army
        // later.
        startingArmy = player.army();
        player.giveProvince("P2");
        player.setArmy({{"DRAGON", 2}});
        GameState::current().premiumCoins = 77;
        GameState::current().restartCoins = 3;
        GameState::current().unlockedScenarios.emplace_back("FROZEN");
        // Far above the limit of 100 that is checked afterwards, so income left over from this
        // realm would be noticed.
        GameState::current().globalIncomePerScenario["FROZEN"] = 100'000;
    }

    void confirm(std::string_view button) {
        player.tap(button);
        player.waitFor("StateConfirmationPopup");
        player.tap("YesButton");
        player.waitFor("StateSelectDifficulty");
        EXPECT_EQ(player.find("tutorial"), nullptr);
    }

    void claimRestartCoins() {
        player.tap("restartCoins/buyButton");
        player.waitFor("StatePowerResetPopup");
        player.screenshot("prestige");
        confirm("claimButton");
    }

    void resetFromSettings() {
        player.tap("SettingsButton");
        player.waitFor("StateSettings");
        confirm("ResetGame");
    }

    // Diamonds outlast both ways of starting over, so they stay at 77. The restart coins depend on
    // the way taken, and the caller passes the number expected.
    void expectFreshCampaign(double restartCoins) {
        const GameState& record = GameState::current();
        EXPECT_NE(player.ownerOf("P2"), "player1");
        EXPECT_EQ(player.army(), startingArmy);
        EXPECT_THAT(record.unlockedScenarios, testing::ElementsAre("MAIN"));
        EXPECT_LT(record.getTotalIncome(), 100);
        EXPECT_EQ(record.premiumCoins, 77);
        EXPECT_EQ(record.restartCoins, restartCoins);
    }

    support::Player player;
    support::Player::Army startingArmy;
};

TEST_F(StartingOver, PrestigeTradesTheCampaignForRestartCoins) {
    claimRestartCoins();
    EXPECT_THAT(player.traces.pageViews(), testing::IsSupersetOf({"restartCoins/tx/earned/2", "powerRestart"}));
    player.tap("HardButton");
    player.waitForMap();
    // The three coins from the set-up plus the two earned by the claim.
    expectFreshCampaign(5);
    EXPECT_EQ(player.textOf("restartCoins"), "5");
    player.openEconomy();

    player.reopen();
    expectFreshCampaign(5);
    EXPECT_EQ(GameState::current().get_settings().difficulty, DifficultyMode::DIFFICULT_HARD);
}

TEST_F(StartingOver, PrestigeHoldsWhenTheGameIsClosedAtTheDifficultyChoice) {
    claimRestartCoins();
    // No difficulty has been chosen yet, but the claim has been paid out, so the old campaign must
    // not come back.
    player.reopen();
    expectFreshCampaign(5);
}

TEST_F(StartingOver, TheSettingsResetWipesOnlyOnceADifficultyIsChosen) {
    resetFromSettings();
    // Leaving at the same point after a settings reset brings the old campaign back, with its
    // province and both dragons.
    player.reopen();
    player.closeSummary();
    EXPECT_EQ(player.ownerOf("P2"), "player1");
    EXPECT_EQ(player.army()["DRAGON"], 2);

    resetFromSettings();
    player.tap("NormalButton");
    player.waitForMap();
    // A reset from the settings earns nothing, so the three coins stay as they were.
    expectFreshCampaign(3);
    player.kill();
    player.start();
    expectFreshCampaign(3);
}

}  // namespace
}  // namespace currentGame
