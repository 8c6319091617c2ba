/*
 * Checks the catalogue rules that need no running game: level quotes, resource needs, the shared
 * list of factories and the prestige bonus. Most tests build an IdleFactory from a CSV row with a
 * few cells changed and ask it directly. Only the test of `create` touches the static catalogue,
 * and its exact list holds only while nothing else in the process has registered a factory.
 * Amounts must stay strictly below the money, for levels and restart coins alike.
 */
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "currentGame/globalMultiplier/GlobalMultiplierUtils.h"
#include "currentGame/idle/IdleFactory.h"
#include "platform/core/Numbers.h"

namespace currentGame {
namespace {

using enum UpgradeMode;
using testing::ElementsAre;

constexpr double INFINITE = std::numeric_limits<double>::infinity();

/// A factory whose levels cost 1, 2, 4, ... unless `changes` says otherwise.
varesk::CSVRow factoryRow(const platform::OrderedMap<std::string>& changes) {
    // The multiplier carries a decimal comma, as the sheets do, and a MAX_LEVEL of -1 sets no cap.
    platform::OrderedMap<std::string> cells{{"ID", "TOWN"},       {"NAME", "Town"},   {"ORDER", "1"},
                                            {"NEEDS", "ROCK"},    {"BASE_COST", "1"}, {"COST_MULT", "2,0"},
                                            {"COST_FUNC", "EXP"}, {"MAX_LEVEL", "-1"}};
    for (const auto& [column, text] : changes) cells.set(column, text);
    return {"Idle Factories.csv", cells.at("ID"), cells};
}

// With prices 1, 2, 4, ... level 3 costs 8, and ten levels from 0 cost 1 + 2 + ... + 512 = 1023.
// With the cap at 12, a purchase from level 10 shrinks to 1024 + 2048 = 3072 for two levels. Only
// UPGRADE_MAX looks at the money, and it still quotes one level when none is affordable.
TEST(Catalogue, QuotesFollowTheModeAndTheCap) {
    const IdleFactory factory(factoryRow({{"MAX_LEVEL", "12"}}));
    const struct {
        const char* why;
        UpgradeMode mode;
        int level;
        double money;
        UpgradeQuote expected;
    } cases[] = {
        {"one level, whatever the money", UPGRADE_1X, 3, 0, {8, 1}},
        {"ten levels, whatever the money", UPGRADE_10X, 0, 0, {1023, 10}},
        {"ten levels cut by the cap", UPGRADE_10X, 10, 0, {3072, 2}},
        {"as many as the money buys", UPGRADE_MAX, 0, 7.5, {7, 3}},
        {"the total stays strictly below the money", UPGRADE_MAX, 0, 7, {3, 2}},
        {"the next price even when it cannot be paid", UPGRADE_MAX, 3, 1, {8, 1}},
        {"the most, cut by the cap", UPGRADE_MAX, 11, 1e9, {2048, 1}},
        {"at the cap", UPGRADE_1X, 12, 1e9, {0, 0}},
        {"past the cap", UPGRADE_10X, 13, 1e9, {0, 0}},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(factory.getUpgradeCost(row.mode, row.level, row.money), row.expected) << row.why;
    }
}

// Prices that are free, negative or shrinking never use up the money, so MAX_QUANTITY has to end
// the count. Doubling prices end it even for infinite money: 1023 levels add up to a finite sum,
// while the 1024th makes the total infinite, which is not below infinity. Comparisons with NaN are
// false, so such money buys nothing.
TEST(Catalogue, CountingLevelsEndsForAnyPriceAndMoney) {
    const struct {
        const char *base, *multiplier;
        double money;
        int expected;
    } cases[] = {
        {"0", "1", 5, UpgradeQuote::MAX_QUANTITY},
        {"-1", "1", 5, UpgradeQuote::MAX_QUANTITY},
        {"1", "1", INFINITE, UpgradeQuote::MAX_QUANTITY},
        {"1", "0,5", 5, UpgradeQuote::MAX_QUANTITY},
        {"1", "2", INFINITE, 1023},
        {"1", "2", platform::NOT_A_NUMBER, 0},
        {"", "2", 5, 0},
        {"1", "2", 0, 0},
    };
    for (const auto& row : cases) {
        const IdleFactory factory(factoryRow({{"BASE_COST", row.base}, {"COST_MULT", row.multiplier}}));
        EXPECT_EQ(factory.getMaxUpgradesFor(0, row.money).quantity, row.expected)
            << row.base << " x " << row.multiplier << " with " << row.money;
    }
}

// A resource held with a count of 0 is as good as missing.
TEST(Catalogue, ABuildingNeedsEveryOneOfItsResources) {
    const IdleFactory factory(factoryRow({{"NEEDS", "RUNE,SWORD"}}));
    EXPECT_TRUE(factory.hasNeededResources({{"SWORD", 1}, {"RUNE", 2}}));
    EXPECT_FALSE(factory.hasNeededResources({{"SWORD", 0}, {"RUNE", 2}}));
    EXPECT_FALSE(factory.hasNeededResources({{"RUNE", 2}}));
    EXPECT_FALSE(IdleFactory(factoryRow({{"NEEDS", ""}})).hasNeededResources({{"", 0}, {"RUNE", 2}}));
}

TEST(Catalogue, KeepsTheFirstDefinitionOfAnIdAndListsInOrder) {
    IdleFactory& late = IdleFactory::create(factoryRow({{"ID", "LATE"}, {"ORDER", "4"}}));
    IdleFactory& early = IdleFactory::create(factoryRow({{"ID", "EARLY"}, {"ORDER", "3"}}));
    // The repeated ID returns the object already registered and drops the new row, so its ORDER of
    // 1 does not move LATE ahead of EARLY.
    EXPECT_EQ(&IdleFactory::create(factoryRow({{"ID", "LATE"}, {"ORDER", "1"}})), &late);
    EXPECT_THAT(IdleFactory::getOrderedList(), ElementsAre(&early, &late));

    // Products are added out of order on purpose: the list sorts by needed level, not by insertion
    // or name.
    late.addProduct("KNIGHT", 8);
    late.addProduct("PEASANT", 1);
    EXPECT_THAT(late.get_orderedProductIds(), ElementsAre("PEASANT", "KNIGHT"));
    EXPECT_EQ(late.maxProductNeededLevel, 8);
}

// The first coin takes 40000 of income and the second 42000, so 100000 yields two coins for 82000.
// Exactly 40000 yields none. Infinite income must still give a count whose bonus is finite.
TEST(Prestige, CoinsAreEarnedByIncomeAndRaiseTheBonus) {
    const auto& prestige = GlobalMultiplierUtils::get_instance();
    EXPECT_DOUBLE_EQ(prestige.getMultiplier(0), 0.01);
    EXPECT_NEAR(prestige.getMultiplier(100), 0.1181, 0.0001);
    EXPECT_EQ(prestige.getMaxRestartCoinsFor(0, 100000), (UpgradeQuote{82000, 2}));
    EXPECT_EQ(prestige.getMaxRestartCoinsFor(1, 50000), (UpgradeQuote{42000, 1}));
    EXPECT_EQ(prestige.getMaxRestartCoinsFor(0, 40000).quantity, 0);
    EXPECT_TRUE(std::isfinite(prestige.getMultiplier(prestige.getMaxRestartCoinsFor(0, INFINITE).quantity)));
}

}  // namespace
}  // namespace currentGame
