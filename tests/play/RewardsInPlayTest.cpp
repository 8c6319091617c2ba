/*
 * Follows rewards and paid boosts from the offer to the saved game. Each test starts a new game in
 * which computer members may not attack, and most then wait for a reward icon or open the boost
 * popup. The army, the diamonds or the level of the organization timer are compared before and
 * after the decision. Killing and restarting the game shows whether the result had already been
 * stored.
 */
#include <gtest/gtest.h>

#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/rewards/Reward.h"
#include "currentGame/rewards/RewardIcon.h"
#include "currentGame/settings/StaticSettings.h"
#include "support/game/Player.h"

namespace currentGame {
namespace {

using namespace std::chrono_literals;

class RewardsInPlay : public testing::Test {
protected:
    RewardsInPlay() {
        game.startNewGame();
        // Keeps attacks from breaking into the long waits. It has to follow the start of the game,
        // since showing the map sets this switch too.
        StaticSettings::AI_CAN_ATTACK() = false;
    }

    /// Lets icons come and go until one offers units for a video, and taps that one.
    void openOfferOfUnits() {
        // What an icon offers varies, so unsuitable ones are left to expire. An icon is gone well
        // within the 241 seconds of the next wait, so each attempt meets a new one.
        for (int attempt = 0; attempt < 60; ++attempt) {
            game.skip(241s);
            const auto icon = game.find("rewardIcon");
            if (!icon) continue;
            const Reward& reward = *icon->as<RewardIcon>()->get_reward();
            if (!reward.get_id().starts_with("units") || reward.get_cost() != RewardCost::REWARDED_VIDEO) continue;
            game.runFor(0.4);
            game.screenshot("reward-icon", 2);
            game.tap("rewardIcon");
            return game.waitFor("StateSpendRewardedVideoPopup");
        }
        FAIL() << "no units were offered";
    }

    void killAndStart() {
        game.kill();
        game.start();
    }

    // Hands out a reference into the current record, so the tests can assign to it. It is looked
    // up anew in each call because a restart brings its own record.
    static double& diamonds() { return GameState::current().premiumCoins; }
    static int organization() { return support::Player::member().strategicInfo->get_actionTimer().get_currentLevel(); }

    support::Player game;
};

TEST_F(RewardsInPlay, AMapRewardIsEarnedByTheWholeVideoAndOutlivesAKill) {
    openOfferOfUnits();
    const auto before = game.army();
    game.screenshot("reward-offer", 2);
    game.tap("YesButton");
    game.runFor(3);
    game.screenshot("reward-video");
    // Three seconds into the video nothing may have been handed out yet.
    EXPECT_EQ(game.army(), before);

    game.waitForMap();
    const auto after = game.army();
    EXPECT_NE(after, before);
    // The news of several units pushes the reward's own line out of the panel.
    EXPECT_TRUE(game.shows("New units joined your army!") || game.shows(" available!"));
    EXPECT_FALSE(game.find("rewardIcon"));

    killAndStart();
    EXPECT_EQ(game.army(), after);
}

TEST_F(RewardsInPlay, ADeclinedMapRewardGoesAndAnotherFollows) {
    openOfferOfUnits();
    const auto before = game.army();
    game.tap("NoButton");
    game.waitForMap();
    EXPECT_EQ(game.army(), before);
    EXPECT_TRUE(game.shows("Video reward not completed :("));
    EXPECT_FALSE(game.find("rewardIcon"));

    // Declining must not stop the offers: the next icon comes after the usual wait.
    game.skip(241s);
    EXPECT_TRUE(game.find("rewardIcon"));
}

TEST_F(RewardsInPlay, OffersComeAndGoOnTheirTimeWhileTheEconomyIsInFront) {
    game.openEconomy();
    game.skip(241s);
    EXPECT_TRUE(game.find("rewardIcon")) << "the map below keeps running";
    game.skip(31s);
    EXPECT_FALSE(game.find("rewardIcon"));
    game.tap("closeButton");
    game.waitForMap();
    game.runFor(1);
    EXPECT_FALSE(game.find("rewardIcon")) << "the offer that came meanwhile has had its time";
}

TEST_F(RewardsInPlay, ABoostIsRefusedWithoutDiamondsAndSavedWithItsPrice) {
    // Just above empty, so the timer stays on level 0 while the popups open and close. A level of
    // 1 at the end must then come from the purchase.
    game.member().strategicInfo->get_actionTimer().set_progress(0.01);
    diamonds() = 0;
    game.tap("FastTimerButton");
    game.waitFor("StateSpendPremiumCurrencyPopup");
    game.tap("YesButton");
    game.waitFor("StateConfirmationPopup");
    game.screenshot("reward-refused");
    EXPECT_EQ(game.textOf("Message"), "Insufficient Diamonds!");
    game.tap("OkButton");
    game.waitFor("StateSpendPremiumCurrencyPopup");
    ASSERT_EQ(organization(), 0);

    // The price is read from the popup, so the test holds whatever the boost costs.
    const int price = std::stoi(game.textOf("CostImage"));
    // The diamonds arrive while the offer is open, so the balance has to be checked at the press
    // and not when the popup was built.
    diamonds() = 100;
    // No frame runs between the payment and the kill.
    const platform::Point yes = game.centreOf(*game.get("YesButton"));
    game.press(yes);
    game.release(yes);
    killAndStart();
    EXPECT_EQ(diamonds(), 100 - price);
    EXPECT_EQ(organization(), 1);
}

}  // namespace
}  // namespace currentGame
