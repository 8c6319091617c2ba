/*
 * Plays through the building and factory cards with the EconomyScreen fixture: it sets the money,
 * lets the screen tick, taps buttons and compares the texts on the cards with prices and rates
 * taken from the infrastructure objects. The tests depend on the order in which the multiplier
 * button moves on, from x1 to x10 to Max and back to x1.
 */
#include "EconomyScreen.h"
#include "currentGame/idle/IdleInfrastructure.h"
#include "currentGame/states/controllers/stateIdleTechTree/ValueTexts.h"
#include "varesk/util/NumberUtil.h"

namespace currentGame {
namespace {

using BuildingCards = EconomyScreen;

// The price of buying quantity levels at once when level are already owned, so minePrice(1, 10)
// covers the step from 1 to 11.
double minePrice(int level, int quantity) {
    return IdleInfrastructure::get("ROCK_MINE")->getUpgradeCostTo(level, quantity).cost;
}

TEST_F(BuildingCards, BuyOneTenOrAsManyLevelsAsTheMoneyAllows) {
    openEconomy();
    int level = 0;
    // The owned level goes 0, 1, 11, 15. For Max the 4 is not a setting: the money covers four
    // levels plus 1, and the card has to work out the number itself.
    for (const auto& [icon, quantity] : {std::pair{"x1", 1}, {"x10", 10}, {"Max", 4}}) {
        SCOPED_TRACE(icon);
        const double price = minePrice(level, quantity);
        tickWith(price + 1);
        EXPECT_EQ(textOf("multiplierButton/icon"), icon);
        EXPECT_EQ(textOf("ROCK_MINE/upgradeQtyText"), "+" + std::to_string(quantity));
        EXPECT_EQ(textOf("ROCK_MINE/upgradePriceText"), moneyText(price));

        // Read after the tick, so that whatever the tick did to the money does not disturb the
        // difference.
        const double before = engine().get_money();
        tap("ROCK_MINE/upgradeButton");
        level += quantity;
        EXPECT_EQ(textOf("ROCK_MINE/ownedText"), "x" + std::to_string(level));
        EXPECT_NEAR(engine().get_money(), before - price, 1e-6);
        EXPECT_FALSE(isEnabled("ROCK_MINE/upgradeButton"));
        EXPECT_FALSE(isEnabled("SAWMILL/upgradeButton")) << "the other cards follow the money that is left";
        tap("multiplierButton");
        tickWith(0);
    }
    EXPECT_EQ(textOf("multiplierButton/icon"), "x1");
}

TEST_F(BuildingCards, ButtonFollowsTheMoneyAndTheMode) {
    // One short of the price, so the tap must leave the level at 0.
    engine().set_money(minePrice(0, 1) - 1);
    openEconomy();
    tap("ROCK_MINE/upgradeButton");
    EXPECT_EQ(textOf("ROCK_MINE/ownedText"), "x0");

    tickWith(minePrice(0, 1) + 1);
    EXPECT_TRUE(isEnabled("ROCK_MINE/upgradeButton"));
    // The mode is now x10, and money for one level does not pay for ten.
    tap("multiplierButton");
    EXPECT_FALSE(isEnabled("ROCK_MINE/upgradeButton"));

    engine().set_money(minePrice(0, 1));
    // Moves on to Max, which with exactly the price of one level buys one. No tick comes between,
    // so the change of mode has to bring the button up to date.
    tap("multiplierButton");
    tap("ROCK_MINE/upgradeButton");
    EXPECT_EQ(textOf("ROCK_MINE/ownedText"), "x1") << "exactly the price is enough";
    EXPECT_EQ(textOf("moneyText"), "$ 0.000 ");
}

TEST_F(BuildingCards, IncomeIsPerRealSecond) {
    // Set before the screen opens. The texts below show twice the engine's rate under this
    // difficulty.
    GameState::current().get_settings().difficulty = DifficultyMode::DIFFICULT_EASY;
    openEconomy();
    tickWith(1e6);
    tap("ROCK_MINE/upgradeButton");
    tickWith(0);
    const auto income =
        varesk::NumberUtil::simplifyBigNumber(2 * IdleInfrastructure::get("ROCK_MINE")->getIncomeRate(1));
    EXPECT_EQ(textOf("ROCK_MINE/incomeRateText"), income);
    EXPECT_EQ(textOf("incomeText"), varesk::NumberUtil::simplifyBigNumber(2 * engine().globalIncomeRate) + " $/s");
}

TEST_F(BuildingCards, LockedCardSellsNothing) {
    openEconomy();
    // So much money rules out the price as the reason that the card stays locked; what holds it
    // back is its needs, shown as one child each.
    tickWith(1e30);
    const IdleInfrastructure& last = *IdleInfrastructure::getOrderedList().back();
    EXPECT_EQ(textOf(last.id + "/nameText"), last.name);
    EXPECT_EQ(get(last.id + "/resourcesDockPoint")->as<platform::Sprite>()->get_numChildren(), std::ssize(last.needs));
    EXPECT_EQ(find(last.id + "/upgradeButton"), nullptr);
    // An empty point is the card's own origin, turned into stage coordinates for the tap.
    tap(get(last.id)->localToGlobal({}));
    EXPECT_EQ(engine().getInfrastructureStatus(last.id)->owned, 0);
}

TEST_F(BuildingCards, FactoryUnlocksItsUnitsAndStopsAtItsCap) {
    const IdleFactory& town = *IdleFactory::get("TOWN");
    const std::string best = town.get_orderedProductIds().back();
    const auto look = [this](const std::string& unit) {
        return get("TOWN/" + unit)->as<platform::MovieClip>()->get_currentLabel();
    };
    openEconomy("factoryTabButton");
    tickWith(1e30);
    EXPECT_EQ(look("PEASANT"), "disabled");
    // The first level unlocks PEASANT but not yet the last product of the town.
    tap("TOWN/upgradeButton");
    EXPECT_EQ(look("PEASANT"), "idle");
    EXPECT_EQ(look(best), "disabled");

    // Two taps lead from x1 through x10 to Max, so the next purchase runs up to the cap.
    tap("multiplierButton");
    tap("multiplierButton");
    tap("TOWN/upgradeButton");
    tickWith(1e30);
    EXPECT_EQ(textOf("TOWN/ownedText"), countText(town.maxLevel));
    EXPECT_EQ(textOf("TOWN/upgradePriceText"), "max");
    // At the cap the button is gone from the card, not merely disabled.
    EXPECT_EQ(find("TOWN/upgradeButton"), nullptr);
    EXPECT_EQ(look(best), "idle");

    selectTab("trainTabButton");
    EXPECT_EQ(childNames("trainUnitsDockPoint"), town.get_orderedProductIds());
}

}  // namespace
}  // namespace currentGame
