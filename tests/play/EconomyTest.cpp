/*
 * Buys buildings and trains units in the economy, then checks that work goes on while the map is
 * shown and that buildings, training and army survive a restart. One player object carries the
 * whole sequence, so every step relies on those before it.
 */
#include <gtest/gtest.h>

#include "support/game/Player.h"

namespace {

using namespace std::chrono_literals;

// Waits after the tap, so that the tab's contents can be tapped or read on return.
void openTab(support::Player& player, const char* tab) {
    player.tap(tab);
    player.runFor(0.8);
}

TEST(PlayingTheEconomy, EarnsAndTrainsUnderTheMapAndIsAllThereAfterARestart) {
    support::Player player;
    player.startNewGame();
    player.setMoney(1e6);
    player.openEconomy();
    player.tap("ROCK_MINE/upgradeButton");
    openTab(player, "factoryTabButton");
    player.tap("TOWN/upgradeButton");
    openTab(player, "trainTabButton");
    player.tap("trainUnitsDockPoint/PEASANT");
    player.tap("trainButton");
    const double money = player.money();

    player.tap("closeButton");
    player.waitForMap();
    player.skip(1min);
    // The computer members' own news soon pushes the line out.
    EXPECT_TRUE(player.runUntil([&] { return player.shows("New Peasant available!"); }));
    EXPECT_GT(player.money(), money);

    player.openEconomy();
    openTab(player, "trainTabButton");
    player.tap("trainButton");
    player.reopen();
    player.closeSummary();
    player.openEconomy();
    EXPECT_EQ(player.textOf("ROCK_MINE/ownedText"), "x1");
    openTab(player, "trainTabButton");
    // Two peasants were ordered: the second is still in its slot, while the first has joined the
    // army.
    EXPECT_NE(player.find("trainUnitsDockPoint/PEASANT"), nullptr);
    EXPECT_NE(player.find("slot0/progressBar"), nullptr);
    openTab(player, "armyTabButton");
    EXPECT_EQ(player.textOf("unitsContainer/PEASANT"), "x1");
}

}  // namespace
