/*
 * Checks rewards below the level of screens: how kinds are drawn, what each is worth and costs,
 * what consume() changes and when it must do nothing. The fixture enters the realm once per test
 * and keeps references to the player, the idle engine and the game record, which the rewards
 * modify directly. Scripted random draws and virtual time make prices and waits exact. The last
 * test follows the manager that announces reward icons through events.
 */
#include <gmock/gmock.h>

#include <functional>
#include <map>

#include "currentGame/gamestate/GameState.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/rewards/RewardGenerator.h"
#include "currentGame/rewards/RewardsManager.h"
#include "currentGame/rewards/kinds/FastBuildUnitReward.h"
#include "currentGame/rewards/kinds/ModifyTimerReward.h"
#include "currentGame/rewards/kinds/PremiumCurrencyReward.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "support/VirtualTime.h"
#include "support/game/FixtureRealm.h"

namespace currentGame {
namespace {

using enum RewardType;

// Enters the realm before it looks up the player, so that the fixture can do both in the
// initialiser of its first member. The engine below is read through player and relies on that
// order of declaration.
FactionMember& enterRealm() {
    support::enterFixtureRealm();
    return support::member("player1");
}

class Rewards : public testing::Test {
protected:
    FactionMember& player = enterRealm();
    IdleEngine& engine = *player.strategicInfo->idleEngine;
    GameState& record = GameState::current();
};

TEST_F(Rewards, EveryBagHoldsEachKindByItsWeight) {
    RewardGenerator generator;
    // The second round shows that an emptied bag is filled again with the same contents.
    for (int bag = 0; bag < 2; ++bag) {
        // The lowest draw must not take from the first row once that is empty.
        platform::scriptRandom({0, 0, 0, 0, 0, 0, 0, 0});
        std::map<std::string, int> drawn;
        // 3673 is the sum of the six groups below: 1554 + 261 + 1591 + 121 + 31 + 115.
        for (int draw = 0; draw < 3673; ++draw) {
            const RewardType type = generator.generateRewardType();
            // The comparisons rely on the order of the enumerators: each one named here has to be
            // the last of its group.
            ++drawn[type <= TIMED_15_MIN     ? "money"
                    : type <= DIAMOND_1      ? "diamonds"
                    : type <= UNITS_5_TIER_5 ? "infantry"
                    : type <= HERO_1_TIER_5  ? "heroes"
                    : type <= GOD_1_TIER_5   ? "gods"
                                             : "monsters"];
            // Counted a second time on purpose: these 6 are already among the 1554 of money.
            if (type == TIMED_1_DAY) ++drawn["a day's money"];
        }
        EXPECT_EQ(drawn, (std::map<std::string, int>{{"money", 1554},
                                                     {"a day's money", 6},
                                                     {"diamonds", 261},
                                                     {"infantry", 1591},
                                                     {"heroes", 121},
                                                     {"gods", 31},
                                                     {"monsters", 115}}));
        EXPECT_EQ(generator.getTotalCount(), 0);
    }
}

TEST_F(Rewards, DrawnKindsPayWhatTheyWereWorthWhenOffered) {
    const struct {
        // The numbers in the names are not the amounts paid: DIAMOND_20 gives 40 diamonds and
        // UNITS_2_TIER_1 a single unit.
        RewardType type;
        const char* id;
        // Money is the income of 2 times the seconds in the name: 86400 * 2 = 172800 for a day,
        // 900 * 2 = 1800 for a quarter of an hour.
        double money, diamonds;
    } cases[] = {
        {TIMED_1_DAY, "timedGoldReward", 172800, 0},
        {TIMED_60_MIN, "timedGoldReward", 7200, 0},
        {TIMED_30_MIN, "timedGoldReward", 3600, 0},
        {TIMED_15_MIN, "timedGoldReward", 1800, 0},
        {DIAMOND_20, "premiumCurrencyReward-40", 0, 40},
        {DIAMOND_10, "premiumCurrencyReward-30", 0, 30},
        {DIAMOND_6, "premiumCurrencyReward-20", 0, 20},
        {DIAMOND_1, "premiumCurrencyReward-4", 0, 4},
        {UNITS_2_TIER_1, "unitsReward_x1-INFANTRY-tier1", 0, 0},
        {UNITS_3_TIER_4, "unitsReward_x2-INFANTRY-tier4", 0, 0},
        {UNITS_5_TIER_5, "unitsReward_x5-INFANTRY-tier5", 0, 0},
        {HERO_1_TIER_2, "unitsReward_x1-HERO-tier2", 0, 0},
        {GOD_1_TIER_3, "unitsReward_x1-GOD-tier3", 0, 0},
        {MONSTER_1_TIER_5, "unitsReward_x1-MONSTER-tier5", 0, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.id);
        engine.set_money(0);
        record.premiumCoins = 0;
        engine.globalNetIncomeRate = 2;
        platform::scriptRandom({0.011});
        const auto reward = RewardGenerator::buildReward(row.type, player);
        // Raised between building and consuming. A reward that looked up the income only now would
        // pay 500 times too much.
        engine.globalNetIncomeRate = 1000;
        reward->consume();
        EXPECT_EQ(reward->get_id(), row.id);
        // DIAMOND_1 is free even at the draw of 0.011, which makes all the other kinds cost a
        // video.
        EXPECT_EQ(reward->get_cost(), row.type == DIAMOND_1 ? RewardCost::FREE : RewardCost::REWARDED_VIDEO);
        EXPECT_EQ(engine.get_money(), row.money);
        EXPECT_EQ(record.premiumCoins, row.diamonds);
        EXPECT_FALSE(reward->canConsume());
    }
    // Just below the draw used above: 0.01 still makes the offer free, 0.011 no longer does.
    platform::scriptRandom({0.01});
    EXPECT_EQ(RewardGenerator::buildReward(TIMED_1_DAY, player)->get_cost(), RewardCost::FREE);
}

TEST_F(Rewards, WorthlessRewardsAreDrawnAgain) {
    // Without income, timed money would pay nothing, so getReward() has to pass over it and draw
    // another kind.
    engine.globalNetIncomeRate = 0;
    RewardGenerator generator;
    for (int draw = 0; draw < 2000; ++draw) {
        const std::string id = generator.getReward(player)->get_id();
        ASSERT_NE(id, "timedGoldReward");
        ASSERT_THAT(id, testing::Not(testing::HasSubstr("GOD"))) << "the fixture has no gods";
    }
}

// Prices round up to whole minutes: 60 seconds cost 1 diamond, 61 cost 2, and no time costs
// nothing.
TEST_F(Rewards, TimeCostsADiamondForEveryStartedMinute) {
    EXPECT_EQ(RewardCost::rewardCostFromTime(0, false).amount, 0);
    EXPECT_EQ(RewardCost::rewardCostFromTime(60, false).amount, 1);
    EXPECT_EQ(RewardCost::rewardCostFromTime(61, false).amount, 2);
    // 6000 seconds are 100 minutes; the second argument brings in the multiplier from the
    // settings.
    EXPECT_EQ(RewardCost::diamondsFromTime(6000, true), 100 * record.get_settings().getTimeCorrectionMultiplier(false));
}

TEST_F(Rewards, TimerRewardsPriceTheTimeMovedAndMoveToTheirMark) {
    using enum ModifyTimerRewardType;
    auto& timer = player.strategicInfo->get_actionTimer();
    timer.stop();
    // The qualified name calls the base class's start() directly, past any override, so the total
    // is exactly 6000 seconds. The prices follow from it: from 0.125 to 0.25 is 750 seconds or
    // 12.5 minutes, which rounds up to 13.
    timer.SimpleTimerComponent::start(6000);
    const struct {
        ModifyTimerRewardType type;
        double from, to, diamonds;
        // The text shows progress as a bonus around the middle: 0.25 reads as -25%, 0.5 as 0% and
        // 1 as +50%.
        const char* textEnd;
    } cases[] = {
        {SPEED_UP_LEVEL_1, 0.125, 0.25, 13, "your army organization to -25%"},
        {SPEED_UP_LEVEL_2, 0.125, 0.5, 38, "your army organization to 0%"},
        {SPEED_UP_LEVEL_3, 0.125, 0.75, 63, "your army organization to +25%"},
        {SPEED_UP_LEVEL_MAX, 0.125, 1, 88, "your army organization to +50%"},
        {SABOTAGE_LEVEL_3, 0.875, 0.75, 13, "enemy army organization to +25%"},
        {SABOTAGE_LEVEL_2, 0.875, 0.5, 38, "enemy army organization to 0%"},
        {SABOTAGE_LEVEL_1, 0.875, 0.25, 63, "enemy army organization to -25%"},
        {SABOTAGE_LEVEL_0, 0.875, 0, 88, "enemy army organization to -50%"},
    };
    for (const auto& row : cases) {
        // Each row starts from its own mark, since the reward before has moved the timer. The
        // price is taken from this progress when the reward is built.
        timer.set_progress(row.from);
        ModifyTimerReward reward(row.type, player);
        SCOPED_TRACE(reward.get_id());
        EXPECT_EQ(reward.get_cost(), (RewardCost{RewardCostType::PREMIUM_CURRENCY, row.diamonds}));
        EXPECT_THAT(reward.get_descriptionText(), testing::EndsWith(row.textEnd));
        reward.consume();
        EXPECT_NEAR(timer.get_progress(), row.to, 1e-6);
    }
}

TEST_F(Rewards, AskedForDiamondsStartTheRefillWait) {
    PremiumCurrencyReward(player, 15, RewardCost::REWARDED_VIDEO).consume();
    // 10 at the start and 15 from the reward.
    EXPECT_EQ(record.premiumCoins, 25);
    // 600000 milliseconds, a wait of ten minutes from now.
    EXPECT_EQ(record.timeNextDiamondRefillAvailable, platform::wallTime() + 600000);
}

TEST_F(Rewards, FastBuildFinishesTheHeadOfTheQueue) {
    // Started with 500, so a single second could not finish it without the reward.
    engine.getProductionSpot(0)->start("PEASANT", 500, "TOWN");
    const double owned = engine.getResourceStatus("PEASANT")->owned;
    FastBuildUnitReward reward(player, RewardCost::FREE);
    EXPECT_EQ(reward.get_id(), "fastBuildUnit-PEASANT");
    ASSERT_TRUE(reward.canConsume());
    reward.consume();
    EXPECT_FALSE(reward.canConsume());
    // The unit is counted after time has passed and the engine has updated, so the check waits for
    // both.
    passSeconds(1);
    engine.update();
    EXPECT_EQ(engine.getResourceStatus("PEASANT")->owned, owned + 1);
}

TEST_F(Rewards, FastBuildDoesNothingOnceItsUnitHasLeftTheQueue) {
    const auto queue = [&](int count) {
        for (int slot = 0; slot < count; ++slot) engine.getProductionSpot(slot)->start("PEASANT", 500, "TOWN");
    };
    // The three ways out of the queue: the unit is finished, its production is cancelled, or the
    // spots themselves are gone.
    const std::function<void()> ends[] = {
        [&] { engine.getProductionSpot(0)->leftTime = 0, passSeconds(1), engine.update(); },
        [&] { engine.cancelProductionSpot(0); },
        [&] { engine.get_productionSpots().clear(); },
    };
    for (const auto& end : ends) {
        // Two units of the same kind, so the reward cannot tell by name alone that its own has
        // left and another has moved up.
        queue(2);
        FastBuildUnitReward reward(player, RewardCost::FREE);
        end();
        EXPECT_FALSE(reward.canConsume());
        reward.consume();
        const IdleProductionSpot* next = engine.getProductionSpot(0);
        // There is no spot at all after the third way out, hence the test for null.
        EXPECT_TRUE(!next || next->leftTime > 0) << "the unit behind it is not finished at its price";
        // Puts back two idle spots, since the last way out removes them and the next round starts
        // units in both.
        engine.get_productionSpots().assign(2, {});
    }

    // A reward built with no queue at all must still answer every call, its picture included.
    engine.get_productionSpots().clear();
    FastBuildUnitReward empty(player, RewardCost::FREE);
    EXPECT_FALSE(empty.canConsume());
    empty.consume();
    EXPECT_TRUE(empty.get_descriptionImage());
}

TEST_F(Rewards, TheIconComesAfterItsWaitAndGoesAfterHalfAMinuteUnlessItWasTapped) {
    RewardsManager manager;
    std::shared_ptr<Reward> shown;
    platform::Scope scope;
    for (const auto type : {RewardsEvent::EVENT_SHOW_REWARD_ICON, RewardsEvent::EVENT_HIDE_REWARD_ICON}) {
        // Both events overwrite shown with the reward they carry. The hiding one carries none, so
        // shown is empty whenever the icon is gone.
        scope += manager.addEventListener<RewardsEvent>(type, [&](const RewardsEvent& event) { shown = event.reward; });
    }
    // Returns what the latest event left behind; if update() sends no event, the earlier answer
    // stands.
    const auto after = [&](double seconds) {
        passSeconds(seconds);
        manager.update();
        return shown;
    };
    EXPECT_FALSE(after(1000)) << "not started";

    // At this draw the first wait ends between 149 and 151 seconds.
    platform::scriptRandom({0.5});
    manager.start(&player);
    EXPECT_FALSE(after(149));
    EXPECT_TRUE(after(2));
    // Shown at 151 seconds in all, the icon is still there 29 seconds later and gone after 31.
    EXPECT_TRUE(after(29));
    EXPECT_FALSE(after(2));
    EXPECT_FALSE(after(59));

    // 59 + 182 = 241 seconds after it was hidden, the next icon has arrived.
    const auto tapped = after(182);
    ASSERT_TRUE(tapped);
    manager.onRewardSelected(tapped, nullptr);
    // Without the tap the icon would have gone after half a minute; the same reward is still there
    // after 1000 seconds.
    EXPECT_EQ(after(1000), tapped);
}

}  // namespace
}  // namespace currentGame
