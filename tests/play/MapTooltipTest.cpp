/*
 * Opens the tooltip of a province by tapping its castle and checks what it offers, where it lies
 * and where its buttons lead. The first tap on a castle opens the tooltip, and a second one acts
 * on the province: it opens the economy at home and starts a duel on an enemy in reach. Many steps
 * therefore tap the open sea first, which closes the tooltip and makes the next tap a first one
 * again. Duels and sabotage also depend on the organization timers, which the tests set by hand.
 */
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "play/MapFixture.h"

namespace currentGame {
namespace {

using MapTooltip = MapFixture;

TEST_F(MapTooltip, OffersWhatFitsTheProvince) {
    tapProvince("P1");
    EXPECT_EQ(textOf("MemberName"), member().name);
    EXPECT_EQ(textOf("DarkListItem/ProvinceName"), "Ravenhold");
    EXPECT_TRUE(find("PlayerOptions"));
    EXPECT_FALSE(find("AttackOptions"));
    screenshot("map-tooltip-own", 2);

    tapOpenSea();
    EXPECT_FALSE(find("DarkListItem"));

    tapProvince("P2");
    EXPECT_EQ(textOf("MemberName"), member("cpu1").name);
    EXPECT_TRUE(find("AttackOptions"));
    EXPECT_FALSE(find("PlayerOptions"));
    screenshot("map-tooltip-enemy", 2);

    member().strategicInfo->postponeAttack(1);
    step();
    EXPECT_FALSE(find("AttackOptions")) << "attacks are held back";
    // This would be the second tap that attacks, but attacks are on hold for one second. After 1.1
    // seconds the map must still be in front with the options back, so the refused tap is not made
    // up for later.
    tapProvince("P2");
    runFor(1.1);
    ASSERT_EQ(currentName(), "StateStrategicMap");
    EXPECT_TRUE(find("AttackOptions"));

    setArmy({});
    tapProvince("P2");
    EXPECT_FALSE(find("AttackOptions"));
    EXPECT_EQ(textsIn("TextGrid").back(), "You have to build an army first!");

    setArmy({{"SOLDIER", 1}});
    tapOpenSea();
    // Two taps in a row show that the second one starts no duel either when the province is out of
    // reach.
    tapProvince("P12");
    tapProvince("P12");
    EXPECT_FALSE(find("AttackOptions") || find("PlayerOptions")) << "out of reach";
    EXPECT_EQ(currentName(), "StateStrategicMap");
    screenshot("map-tooltip-far", 2);
}

TEST_F(MapTooltip, ShowsTheSixLastKindsOfUnitBestFirst) {
    const auto kinds = member().strategicInfo->idleEngine->getOrderedProducts(false, false);
    ASSERT_GT(kinds.size(), 6u);
    Army units;
    // Each kind gets a count of its own, one higher than its index, so the numbers in the grid
    // tell which kinds are shown and in what order. With eight kinds the grid has to read x8, x7,
    // x6, x5, x4, x3.
    for (std::size_t index = 0; index < kinds.size(); ++index) units[kinds[index]] = static_cast<int>(index) + 1;
    setArmy(units, "cpu1");
    timerOf("cpu1").set_progress(0.8);

    tapProvince("P2");
    Lines expected;
    for (std::size_t count = kinds.size(); expected.size() < 6; --count)
        expected.push_back("x" + std::to_string(count));
    EXPECT_EQ(textsIn("Units"), expected);
    EXPECT_TRUE(find("Units/" + kinds.back()));
    screenshot("map-tooltip-full", 2);

    setArmy({}, "cpu1");
    tapOpenSea();
    tapProvince("P2");
    EXPECT_EQ(textsIn("Units"), Lines{});
    screenshot("map-tooltip-empty", 2);
}

TEST_F(MapTooltip, StaysOnTheStageAndLeavesRoomForTheSecondTap) {
    // Six kinds are as many as the grid shows, so the panel is tested with its grid full.
    const Army fullGrid{{"PEASANT", 1}, {"SPEARMAN", 1}, {"SOLDIER", 1}, {"OGRE", 1}, {"KNIGHT", 1}, {"DRAGON", 1}};
    for (const std::string& id : ProvincesManager::get_instance().allProvincesIds()) {
        setArmy(fullGrid, ownerOf(id));
        tapProvince(id);
        const platform::Rectangle panel = get("DarkListItem")->getBounds(stage());
        // The union equals the 480 by 720 area only if the panel lies wholly inside it. A panel
        // that began at x = -5 would stretch the union to the left and fail.
        EXPECT_EQ(panel.united({0, 0, 480, 720}), (platform::Rectangle{0, 0, 480, 720})) << id;
        // The second tap goes to the same point as the first, so the panel must leave it free.
        EXPECT_FALSE(panel.contains(realm().castlePoint(id))) << id;
        tapOpenSea();
    }
}

TEST_F(MapTooltip, RealmButtonsOpenTheEconomyOnTheirTab) {
    const std::pair<const char*, const char*> buttons[] = {{"PlayerTrainButton", "trainUnitsDockPoint"},
                                                           {"PlayerFactoriesButton", "TOWN"},
                                                           {"PlayerArmyButton", "unitsContainer"},
                                                           {"PlayerInfrastructureButton", "ROCK_MINE"}};
    for (const auto& [button, content] : buttons) {
        // Relies on the tooltip having gone with the previous visit to the economy. If it were
        // still open, this would count as a second tap and open the economy without the button.
        tapProvince("P1");
        tap(button);
        waitFor("StateIdleTechTree");
        EXPECT_TRUE(find(content)) << button;
        EXPECT_FALSE(find("PlayerOptions"));
        leaveBy("closeButton");
    }
}

TEST_F(MapTooltip, ASecondTapOnTheHomeCastleOpensTheEconomyAndTakesTheTooltipAway) {
    tapProvince("P1");
    tapProvince("P1");
    waitFor("StateIdleTechTree");
    leaveBy("closeButton");
    EXPECT_FALSE(find("MemberName")) << "it would lie over the castles next to the home castle";
    tapProvince("P1");
    EXPECT_EQ(currentName(), "StateStrategicMap") << "the next tap opens the tooltip again";
    EXPECT_TRUE(find("MemberName"));
}

TEST_F(MapTooltip, AttackButtonStartsOneDuelWithBothBonuses) {
    timerOf("player1").set_progress(0.8);
    timerOf("cpu1").set_progress(0.3);
    tapProvince("P2");
    const platform::Point button = centreOf(*get("attackButton"));
    press(button);
    release(button);
    // The bonus starts at -50% and gains 25% with every full quarter of the timer. A progress of
    // 0.8 has passed three quarters and gives +0.25, while 0.3 has passed one and gives -0.25.
    EXPECT_EQ(record().battleInProgress, (BattleRecord{"P2", "player1", "cpu1", 0.25, -0.25, {}}));

    // Whatever else falls into the same frame comes too late.
    timerOf("player1").set_progress(0);
    press(button);
    release(button);
    map().gotoTacticaBattle(member(), {&member("cpu1")}, {&member()}, "P1");
    tap("SettingsButton");
    EXPECT_EQ(currentName(), "StateStrategicBattle");
    EXPECT_EQ(record().battleInProgress, (BattleRecord{"P2", "player1", "cpu1", 0.25, -0.25, {}}));
}

TEST_F(MapTooltip, SabotageKnocksTheEnemyBackOneLevel) {
    tapProvince("P2");
    EXPECT_EQ(textOf("sabotageButton/text"), "0");
    tap("sabotageButton");
    ASSERT_EQ(currentName(), "StateStrategicMap");

    // Four and a half minutes above the level below cost five diamonds.
    ActionTimerComponent& timer = timerOf("cpu1");
    timer.stop();
    // The qualified call runs the base class's start, which sets the length to 900 seconds
    // directly. The price below depends on that length.
    timer.SimpleTimerComponent::start(900);
    // The level below begins at 0.25, and 0.55 - 0.25 = 0.30 of 900 seconds is 270 seconds. The
    // label on the button is not this price: it reads 1 while the sabotage costs five.
    timer.set_progress(0.55);
    record().premiumCoins = 3;
    step();
    EXPECT_EQ(textOf("sabotageButton/text"), "1");
    tap("sabotageButton");
    waitFor("StateConfirmationPopup");
    EXPECT_EQ(textOf("Message"), "Insufficient diamonds!\n\nYou need 2 more diamonds!");
    leaveBy("OkButton");

    record().premiumCoins = 5;
    tap("sabotageButton");
    waitFor("StateSpendPremiumCurrencyPopup");
    screenshot("map-sabotage", 2);
    leaveBy("YesButton");
    // The timer keeps running while the popup closes. The tolerance of 0.01 leaves it nine seconds
    // for that.
    EXPECT_NEAR(timer.get_progress(), 0.25, 0.01);
    EXPECT_EQ(textOf("premiumCoins/text"), "0");
    EXPECT_EQ(textsIn("Organization").back(), "-25%");
    EXPECT_EQ(textsIn("TextGrid").back(), "Sabotage completed!");
}

}  // namespace
}  // namespace currentGame
