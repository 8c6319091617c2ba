/*
 * Plays through the training tab with all provinces owned, all units unlocked and plenty of money:
 * selecting, training, cancelling, and paying with diamonds. Time passes in two ways that must not
 * be confused: settle() runs the screen's animations, while the platform clock is advanced by hand
 * and takes effect on units in training at the next engine update. Tests that depend on an exact
 * balance set it through tickWith() first, replacing the amount the fixture gave.
 */
#include "EconomyScreen.h"
#include "currentGame/events/TextMessageEvent.h"
#include "currentGame/idle/IdleInfrastructure.h"
#include "currentGame/idle/IdleProduct.h"
#include "currentGame/idle/IdleResource.h"
#include "currentGame/states/controllers/stateIdleTechTree/ValueTexts.h"
#include "currentGame/states/substates/StateIdleTechTree_Training.h"
#include "platform/core/Clock.h"
#include "varesk/util/TimeUtil.h"

namespace currentGame {
namespace {

using varesk::TimeUtil::formatTime;

// Provinces, units and money are in place before openEconomy() builds the screen, so its first
// display already reflects them. Each test starts on the training tab with no unit selected.
class TrainingTab : public EconomyScreen {
protected:
    TrainingTab() {
        conquerRealm();
        unlockAllUnits();
        engine().set_money(1e12);
        openEconomy("trainTabButton");
    }

    // Scrolls back to the top first, so the result does not depend on earlier scrolling, then goes
    // down a notch at a time until the row's centre is at 690 or higher. After 30 notches it stops
    // and taps wherever the row is.
    void select(const std::string& unitId) {
        wheel(ON_THE_LIST, 100);
        for (int notch = 0; notch < 30 && centreOf(*get("trainUnitsDockPoint/" + unitId)).y > 690; ++notch) {
            wheel(ON_THE_LIST, -1);
        }
        tap("trainUnitsDockPoint/" + unitId);
    }

    // The first settle() lets the popup finish opening before the tap, the second lets it close or
    // give way to the next one.
    void answer(const char* button) {
        settle();
        tap(button);
        settle();
    }

    static int owned(const std::string& unitId) { return player().strategicInfo->getResourceCount(unitId); }

    static constexpr platform::Point ON_THE_LIST{100, 550};
    // The initialisers of these members run after the EconomyScreen constructor, which has loaded
    // the tables they read, and before this class's own constructor body.
    const IdleProduct& peasant = *IdleProduct::get("PEASANT");
    const IdleProduct& spearman = *IdleProduct::get("SPEARMAN");
    // A reference into the game state, so assigning to it changes the player's balance directly; a
    // step is needed before the screen is checked against it.
    double& diamonds = GameState::current().premiumCoins;
};

TEST_F(TrainingTab, TrainsTheSelectedUnitAndAnnouncesIt) {
    std::vector<std::string> news;
    const auto listener = player().eventDispatcher.addEventListener<TextMessageEvent>(
        TextMessageEvent::EVENT_TEXT_MESSAGE, [&](const TextMessageEvent& event) { news.push_back(event.message); });
    EXPECT_EQ(find("trainButton"), nullptr);
    select("PEASANT");
    // The second tap lands on a row that is already selected, which must not count as an order to
    // train.
    select("PEASANT");
    EXPECT_TRUE(engine().allProductionSpotsAvailable()) << "selecting never trains";
    EXPECT_EQ(textOf("trainButton/text"), moneyText(peasant.cost));
    EXPECT_EQ(textOf("trainTime"), formatTime(peasant.buildTime));

    // Exactly enough for two, so both taps on the button succeed, nothing is left over and the
    // button goes dead.
    tickWith(2 * peasant.cost);
    tap("trainButton");
    tap("trainButton");
    EXPECT_EQ(engine().get_money(), 0);
    EXPECT_FALSE(isEnabled("trainButton"));

    // The clock counts milliseconds. After 4.5 s a build time of 60 s has 55.5 s left, shown
    // rounded down as 55 s, which is buildTime - 5. The bar shows the percentage left: 100 - 450 /
    // 60 = 92.5, give or take 2 frames.
    platform::Clock::get_instance().advance(4500);
    tickWith(0);
    EXPECT_EQ(textOf("slot0/progressText"), formatTime(peasant.buildTime - 5));
    EXPECT_NEAR(get("slot0/progressBar")->as<platform::MovieClip>()->get_currentFrame(),
                100 - 450.0 / peasant.buildTime, 2);

    tap("closeButton");
    // Two full build times on top of the 4.5 s already spent, so the single update that follows
    // has to finish both peasants, one after the other, with the screen closed.
    platform::Clock::get_instance().advance(2000 * peasant.buildTime);
    tickWith(0);
    EXPECT_THAT(news,
                testing::ElementsAre("New Peasant available!", "New Peasant available!", "Production queue is empty!"));
    EXPECT_EQ(traces.pageViews("unitTrained/"), std::vector<std::string>(2, "PEASANT"));
    comeBack();
    EXPECT_EQ(find("cancelButton"), nullptr);
    EXPECT_EQ(find("progressBar"), nullptr);
    selectTab("armyTabButton");
    EXPECT_EQ(textOf("unitsContainer/PEASANT"), "x2");
}

TEST_F(TrainingTab, FullQueueTakesNothingAndCancellingRefundsAndMovesUp) {
    select("PEASANT");
    tap("trainButton");
    select("SPEARMAN");
    // The peasant holds one spot, so of these taps just maxProductionSpots - 1 are accepted. With
    // 5 spots, 6 taps would buy 4 spearmen, and the other two must cost nothing.
    for (int tapped = 0; tapped < engine().maxProductionSpots + 1; ++tapped) tap("trainButton");
    const double spearmen = (engine().maxProductionSpots - 1) * spearman.cost;
    EXPECT_EQ(engine().get_money(), 1e12 - peasant.cost - spearmen);
    EXPECT_EQ(find("slot1/progressBar"), nullptr);

    // The peasant's full price comes back, and the first spearman moves into slot 0 with its whole
    // build time ahead of it. Everything behind moves up too, which empties the last slot.
    tap("slot0/cancelButton");
    EXPECT_EQ(engine().get_money(), 1e12 - spearmen);
    EXPECT_EQ(textOf("slot0/progressText"), formatTime(spearman.buildTime));
    EXPECT_EQ(find("slot" + std::to_string(engine().maxProductionSpots - 1) + "/cancelButton"), nullptr);
}

TEST_F(TrainingTab, CardsFollowMoneyThatGoesAndComesBackBetweenTicks) {
    // Enough for either purchase but not for both. If the upgrade cost 10 and the peasant 4, the
    // balance would be 11, then 7 after training, which is too little for the upgrade until the
    // peasant is cancelled. The engine does not tick in between, so the cards must follow the
    // money by themselves.
    tickWith(std::max(IdleInfrastructure::get("ROCK_MINE")->getUnitaryUpgradeCost(0), peasant.cost) + 1);
    select("PEASANT");
    tap("trainButton");
    selectTab("infrastructureTabButton");
    EXPECT_FALSE(isEnabled("ROCK_MINE/upgradeButton"));
    selectTab("trainTabButton");
    tap("slot0/cancelButton");
    selectTab("infrastructureTabButton");
    EXPECT_TRUE(isEnabled("ROCK_MINE/upgradeButton"));
}

TEST_F(TrainingTab, DragScrollsWithoutSelectingAndTapsReachTheRowsThatShow) {
    // Starts on a row and ends 290 higher, so it has to be taken as scrolling and not as a tap on
    // that row.
    drag({100, 690}, {100, 400}, 0.1);
    settle();
    EXPECT_EQ(find("trainButton"), nullptr);
    tap(platform::Point{100, 690});
    // The drag has brought the list to its end, so the row at 690 belongs to the last product in
    // order.
    const std::string last = engine().getOrderedProducts(true, false).back();
    EXPECT_EQ(textOf("unitName"), IdleResource::nameOf(last));

    tap(platform::Point{100, 340});  // The queue, under which the earlier rows now lie.
    EXPECT_EQ(textOf("unitName"), IdleResource::nameOf(last));
    tap(platform::Point{100, 620});
    EXPECT_NE(textOf("unitName"), IdleResource::nameOf(last));
    EXPECT_EQ(get(last + "/buyButton/button")->as<platform::MovieClip>()->get_currentLabel(), "idle");
}

TEST_F(TrainingTab, HeroesAndMonstersAreUnique) {
    diamonds = 1000;
    select("GENERAL");
    EXPECT_FALSE(isEnabled("trainButton")) << "owned from the start";

    select("DRAGON");
    const platform::Point button = centreOf(*get("trainButton"));
    // Both taps arrive before a step, so the button has not been refreshed in between and the
    // order itself must refuse a second dragon.
    for (int tapInOneFrame = 0; tapInOneFrame < 2; ++tapInOneFrame) {
        press(button);
        release(button);
    }
    step();
    EXPECT_EQ(engine().getProducingCount("DRAGON"), 1);
    EXPECT_FALSE(isEnabled("trainButton"));
    EXPECT_FALSE(isEnabled("trainingDetailsDockPoint/buyButton"));
}

TEST_F(TrainingTab, BuysAUnitForADiamondPerStartedMinute) {
    // Adding 59 before the division rounds up to whole minutes: 60 s gives 119 / 60 = 1, and 61 s
    // gives 120 / 60 = 2.
    const int price = (IdleProduct::get("KNIGHT")->buildTime + 59) / 60;
    const char* buyButton = "trainingDetailsDockPoint/buyButton";
    diamonds = price - 1;
    select("KNIGHT");
    EXPECT_EQ(textOf("trainingDetailsDockPoint/buyButton/text"), std::to_string(price));
    EXPECT_FALSE(isEnabled(buyButton));

    diamonds = price;
    step();
    tap(buyButton);
    answer("YesButton");
    EXPECT_TRUE(shows("A Knight"));
    answer("OkButton");
    EXPECT_EQ(current<StateIdleTechTree>(), economy);
    EXPECT_EQ(owned("KNIGHT"), 1);
    EXPECT_EQ(diamonds, 0);
    EXPECT_FALSE(isEnabled(buyButton));
}

TEST_F(TrainingTab, VideoGivesDiamondsOnceInTenMinutes) {
    const double before = diamonds;
    tap("buyCoinsButton");
    answer("YesButton");
    // Waits for the reward notice instead of a fixed time, and stops the test if it does not come,
    // since the answers below need it.
    ASSERT_TRUE(runUntil([this] { return shows("Gained 15 Blue Diamonds!"); }));
    answer("OkButton");
    EXPECT_EQ(diamonds, before + 15);

    tap("buyCoinsButton");
    settle();
    // The text is cut after the tens of seconds, so it fits 09:50 to 09:59 and leaves room for the
    // time the popups took.
    EXPECT_TRUE(shows("Available in\n09:5"));
    answer("OkButton");
    // Ten minutes in milliseconds, the whole waiting time, after which the offer is back.
    platform::Clock::get_instance().advance(600'000);
    tap("buyCoinsButton");
    settle();
    EXPECT_NE(find("YesButton"), nullptr);
}

TEST_F(TrainingTab, HeadOfTheQueueCanBeFinishedForDiamonds) {
    // Calls the component directly; with an empty queue no question may open, so the economy
    // screen stays current.
    economy->get_trainingComponent().onFinishUnitButton();
    step();
    EXPECT_EQ(current<StateIdleTechTree>(), economy) << "nothing to finish";

    engine().produce("PEASANT");
    economy->get_trainingComponent().onFinishUnitButton();
    answer("YesButton");
    engine().update();
    EXPECT_EQ(owned("PEASANT"), 1);
}

}  // namespace
}  // namespace currentGame
