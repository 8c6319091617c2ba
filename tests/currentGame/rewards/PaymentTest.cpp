/*
 * Drives reward offers through their real popups and checks what is charged, what is given and
 * where the player ends up. Each test opens an offer over the same caller screen, taps its buttons
 * through the screen driver, then compares diamonds, money, knights and the count of completions.
 * Fixture values carry over between the offers of one test, so the expected totals are sums over
 * all its steps. The last test looks at layout instead of payment.
 */
#include <gmock/gmock.h>

#include <fmt/core.h>

#include "currentGame/gameController/GameController.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/rewards/RewardGenerator.h"
#include "currentGame/rewards/kinds/BuyUnitReward.h"
#include "currentGame/rewards/kinds/DoubleInitialIncomeReward.h"
#include "currentGame/rewards/kinds/ModifyTimerReward.h"
#include "currentGame/rewards/kinds/PremiumCurrencyReward.h"
#include "currentGame/states/boot/GameAssets.h"
#include "currentGame/states/popups/StateSpendRewardPopup.h"
#include "platform/core/Random.h"
#include "support/VirtualTime.h"
#include "support/game/FixtureRealm.h"
#include "support/game/ScreenDriver.h"

namespace currentGame {
namespace {

using enum RewardCostType;
using testing::ElementsAre;

/// Offers made over a screen that, like the game's own, forgets its next state whenever it is shown.
class Payment : public testing::Test {
protected:
    Payment() {
        loadGlobalTables();
        registerUiAnimations();
        registerUnitAnimations();
        support::enterFixtureRealm();
        player().strategicInfo->get_actionTimer().start(1);
        // This popup stays beneath every offer; isBackAtCaller() compares the current state with
        // it to tell that the offer and its notices are gone.
        caller = driver.open<StateConfirmationPopup>(ConfirmationTitle::INFO, "", std::vector<ConfirmationResult>{});
    }

    static FactionMember& player() { return support::member("player1"); }
    static IdleEngine& engine() { return *player().strategicInfo->idleEngine; }
    static double& diamonds() { return GameState::current().premiumCoins; }
    static double knights() { return engine().getResourceStatus("KNIGHT")->owned; }

    void offer(const std::shared_ptr<Reward>& reward) {
        // The callback also runs when an offer is declined, so completions counts offers that
        // ended, not offers that were paid.
        driver.open(reward->buildValidatorStatePopupWithPopupFeedback(*caller, [this] { ++completions; }));
        // Gives the popup time to open before a test reads or taps its buttons.
        driver.runFor(0.6);
    }
    void offerKnight(RewardCost cost) { offer(std::make_shared<BuyUnitReward>(player(), "KNIGHT", cost)); }

    /// Reads the notice that is open, and closes it.
    std::string dismissNotice() {
        // The text has to be read before the tap, because the tap takes the notice and its message
        // away.
        driver.runFor(0.6);
        const std::string text = driver.textOf("Message");
        driver.tap("OkButton");
        driver.step();
        return text;
    }
    bool isBackAtCaller() { return driver.screens.get_state() == caller; }

    support::ScreenDriver driver;
    std::shared_ptr<varesk::State> caller;
    int completions = 0;
};

TEST_F(Payment, AnOfferIsPaidAndAppliedOnceHoweverOftenItsButtonsAreTapped) {
    const struct {
        RewardCost cost;
        const char* page;
    } cases[] = {{{PREMIUM_CURRENCY, 4}, "premiumCoins/buy"},
                 {{STANDARD_CURRENCY, 30}, "standardCoins/buy"},
                 {RewardCost::FREE, "free/buy"},
                 {RewardCost::REWARDED_VIDEO, "ads/buy"}};
    // Enough for the one offer of 30; the diamonds start at 10.
    engine().set_money(100);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.page);
        const double before = knights();
        offerKnight(row.cost);
        // The points are taken while the buttons exist. Later taps are then sent to the same
        // places whatever the first one has closed, where a lookup by name would depend on the
        // button still being there.
        const auto yes = driver.centreOf(*driver.get("YesButton")), no = driver.centreOf(*driver.get("NoButton"));
        // The second yes could pay twice, and the no could decline an offer that is already paid.
        for (const platform::Point point : {yes, yes, no, yes}) {
            driver.press(point);
            driver.release(point);
        }
        // A video reaches its notice later than the other costs do, so the wait is for the notice
        // and not for a fixed time.
        ASSERT_TRUE(driver.runUntil([&] { return driver.find("OkButton") != nullptr; }));
        EXPECT_EQ(dismissNotice(), "Congratulations!\nA Knight\njoined your army");
        EXPECT_TRUE(isBackAtCaller());
        EXPECT_EQ(knights(), before + 1);
        // The matcher takes exactly one entry, so a reward completed twice would fail here even if
        // the knights added up.
        EXPECT_THAT(driver.traces.pageViews(row.page), ElementsAre("UnitReward-KNIGHT/completed"));
    }
    EXPECT_EQ(completions, 4);
    // 10 - 4 = 6 diamonds and 100 - 30 = 70 coins: the free and the video offer touch neither.
    EXPECT_EQ(diamonds(), 6);
    EXPECT_EQ(engine().get_money(), 70);
}

TEST_F(Payment, TooFewDiamondsLeaveTheOfferOpenAndExactlyEnoughPay) {
    // One diamond more than the 10 the player has.
    offerKnight({PREMIUM_CURRENCY, 11});
    driver.tap("YesButton");
    EXPECT_EQ(dismissNotice(), "Insufficient Diamonds!");
    // Closing the notice returns to the offer, not to the caller, and the game stays paused under
    // it until the offer itself ends.
    EXPECT_TRUE(driver.current<StateSpendRewardPopup>());
    EXPECT_TRUE(GameController::get_instance().get_paused());
    EXPECT_EQ(diamonds(), 10);
    // Neither number can be negative here, so a sum of zero means that both are zero.
    EXPECT_EQ(knights() + completions, 0);

    // The same open offer is tried again at the boundary: 11 of 11 is accepted and leaves 0.
    diamonds() = 11;
    driver.tap("YesButton");
    EXPECT_EQ(diamonds(), 0);
    EXPECT_EQ(knights(), 1);
    EXPECT_FALSE(GameController::get_instance().get_paused());
}

TEST_F(Payment, ADeclinedOfferCostsAndGivesNothing) {
    // Coins equal to the price do not buy: the yes below leaves all 30 in place and the offer ends
    // as not completed. Diamonds behave differently, as the previous test pays with exactly
    // enough.
    engine().set_money(30);
    offerKnight({STANDARD_CURRENCY, 30});
    driver.tap("YesButton");
    offerKnight({PREMIUM_CURRENCY, 1});
    driver.tap("NoButton");
    driver.step(2);
    EXPECT_TRUE(isBackAtCaller()) << "only a video has a notice for this";

    offerKnight(RewardCost::REWARDED_VIDEO);
    driver.tap("YesButton");
    driver.runFor(2);
    // The overlay is closed two seconds in, before the video has earned its reward.
    driver.tap("overlayClose");
    EXPECT_EQ(dismissNotice(), "Video reward not completed :(");

    // One each for the coins, the diamonds and the video; all three also reach the completion
    // callback.
    EXPECT_EQ(driver.traces.count("/not-completed"), 3);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(engine().get_money(), 30);
    EXPECT_EQ(diamonds(), 10);
    EXPECT_EQ(knights(), 0);
}

TEST_F(Payment, ABoostThatTimeHasOvertakenIsNotCharged) {
    auto& timer = player().strategicInfo->get_actionTimer();
    // Far more than the boost can cost, so a lack of diamonds cannot be why nothing is charged.
    diamonds() = 1000;
    timer.set_progress(0);
    offer(std::make_shared<ModifyTimerReward>(ModifyTimerRewardType::SPEED_UP_LEVEL_1, player()));
    // This boost moves the timer to a quarter. Half of the total time has gone by when yes is
    // tapped, so there is nothing left to sell.
    passSeconds(timer.get_totalSeconds() / 2);
    driver.tap("YesButton");
    driver.step(2);
    EXPECT_TRUE(isBackAtCaller());
    EXPECT_EQ(diamonds(), 1000);
    // The timer must not be pulled back to the boost's mark of 0.25 either.
    EXPECT_GE(timer.get_progress(), 0.5);
    EXPECT_EQ(completions, 0);
}

TEST_F(Payment, EveryOfferFitsBetweenTheTitleAndTheButtons) {
    // A large income makes the amounts of timed money long, which is the hard case for the layout.
    engine().globalNetIncomeRate = 987654321;
    std::vector<std::shared_ptr<Reward>> rewards = {
        std::make_shared<BuyUnitReward>(player(), "DRAGON", RewardCost{PREMIUM_CURRENCY, 1200}),
        std::make_shared<BuyUnitReward>(player(), "ODIN", RewardCost{STANDARD_CURRENCY, 123456}),
        std::make_shared<PremiumCurrencyReward>(player(), 15, RewardCost::REWARDED_VIDEO),
        std::make_shared<DoubleInitialIncomeReward>(player(), 888.888e15, RewardCost::REWARDED_VIDEO),
        std::make_shared<ModifyTimerReward>(ModifyTimerRewardType::SPEED_UP_LEVEL_MAX, player()),
        std::make_shared<ModifyTimerReward>(ModifyTimerRewardType::SABOTAGE_LEVEL_0, player()),
    };
    using enum RewardType;
    for (const auto type : {TIMED_1_DAY, DIAMOND_1, UNITS_5_TIER_5, HERO_1_TIER_5, GOD_1_TIER_5, MONSTER_1_TIER_5}) {
        rewards.push_back(RewardGenerator::buildReward(type, player()));
    }
    int shots = 0;
    for (const auto& reward : rewards) {
        SCOPED_TRACE(reward->get_id());
        ASSERT_TRUE(reward->isValid());
        platform::scriptRandom({0.9});  // The longest story about money.
        offer(reward);
        driver.screenshot(fmt::format("offer-{:02}", ++shots));
        // Bounds are taken in the stage's coordinates, so that elements with different parents can
        // be compared.
        const auto boundsOf = [&](const char* name) { return driver.get(name)->getBounds(driver.stage()); };
        // Two pixels of overlap with the title are tolerated; the image below has to keep 30 of
        // the window's width free.
        EXPECT_GE(boundsOf("CostMessage").y, boundsOf("Title").get_bottom() - 2);
        EXPECT_LE(boundsOf("RewardImage").get_bottom(), boundsOf("YesButton").y);
        EXPECT_LE(boundsOf("RewardImage").width, boundsOf("BigWindowBackground").width - 30);
        driver.tap("NoButton");
        driver.step(2);
        // Turning down a video brings up a notice first, while other offers lead straight back.
        // The next round needs the caller on top.
        if (!isBackAtCaller()) dismissNotice();
    }
}

}  // namespace
}  // namespace currentGame
