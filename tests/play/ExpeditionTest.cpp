/*
 * Sends units through a gateway into a locked realm and checks that they are neither lost nor
 * doubled, wherever the game ends. Each test starts on the map with the army `home` and goes from
 * the gateway to the choice of units and on to the duel. A victory unlocks the realm and moves the
 * player there; a defeat leads back to MAIN. Several tests gather the saves written on the way
 * with SaveHistory and start the game from each of them.
 */
#include <gtest/gtest.h>

#include "currentGame/factions/FactionMember.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/states/campaign/StateStrategicMap.h"
#include "support/game/Player.h"
#include "support/game/SaveHistory.h"

namespace currentGame {
namespace {

using support::Player;

/// The player holds the gateway to the frozen realm, which is still locked.
class Expedition : public testing::Test, public Player {
protected:
    void SetUp() override {
        startNewGame(DifficultyMode::DIFFICULT_EASY);
        // The gateways are found by where they lead, so the test does not depend on a province's
        // id.
        for (const Province& province : ProvincesManager::get_instance().allProvincesIterator()) {
            if (province.gatewayTo == "FROZEN") giveProvince(province.id);
        }
        setArmy(home);
        reopen();
        closeSummary();
    }

    // Each id sends one unit, so an id given twice sends two of that kind. The choice is left
    // open, to be confirmed or cancelled by the caller.
    void choose(std::initializer_list<std::string> unitIds) {
        tapGateway("FROZEN");
        waitFor("StateSendUnitsToScenario");
        for (const std::string& id : unitIds) tap(id + "/Send");
    }
    void invade(std::initializer_list<std::string> unitIds) {
        choose(unitIds);
        tap("OkButton");
        waitFor("StateStrategicBattle");
    }
    static const std::string& realm() { return GameState::current().get_currentScenario(); }
    static bool isUnlocked() { return GameState::current().isScenarioUnlocked("FROZEN"); }

    const Army home{{"DRAGON", 7}, {"GENERAL", 1}, {"PEASANT", 2}, {"CROSSBOWMAN", 12}, {"ELF ARCHER", 3}};
};

TEST_F(Expedition, SixAreChosenAndGivenBackAndCancelChangesNothing) {
    choose({});
    // Confirming without a single unit must not start an invasion.
    tap("OkButton");
    ASSERT_EQ(currentName(), "StateSendUnitsToScenario");
    // The third peasant does not exist, and the fourth dragon would be the seventh unit. So 2
    // peasants, 1 general and 3 dragons are taken, which leaves 4 of the 7 dragons.
    for (const char* id : {"PEASANT", "PEASANT", "PEASANT", "GENERAL", "DRAGON", "DRAGON", "DRAGON", "DRAGON"}) {
        tap(id + std::string("/Send"));
    }
    EXPECT_EQ(textOf("PEASANT/UnitCount"), "x0");
    EXPECT_EQ(textOf("DRAGON/UnitCount"), "x4");

    const auto firstSlot = get("ExpeditionaryUnits")->as<platform::Sprite>()->get_children().front();
    // A tap on a slot gives its unit back and the others move up: the first two taps return the
    // peasants, and the third the general.
    for (int taps = 0; taps < 2; ++taps) tap(*firstSlot);
    screenshot("expedition", 2);
    EXPECT_EQ(textOf("PEASANT/UnitCount"), "x2");
    EXPECT_EQ(textOf("GENERAL/UnitCount"), "x0");
    tap(*firstSlot);
    EXPECT_EQ(textOf("GENERAL/UnitCount"), "x1");

    tap("CancelButton");
    waitForMap();
    EXPECT_EQ(army(), home);
}

TEST_F(Expedition, AWonInvasionUnlocksTheRealmAndGatewaysLeadBothWays) {
    invade({"DRAGON", "DRAGON", "DRAGON", "DRAGON", "DRAGON", "DRAGON"});
    EXPECT_EQ(GameState::current().battleInProgress->defenderBonus, -0.25);
    screenshot("duel-invasion", 2);
    ASSERT_TRUE(fight());
    // Killed before the result is left, so the conquest must already be saved by then.
    kill();
    start();
    closeSummary();
    EXPECT_TRUE(isUnlocked());
    EXPECT_EQ(ownerOf("P1"), "player1");
    const Army survivors = army();

    tapGateway("MAIN");
    closeSummary();
    EXPECT_EQ(realm(), "MAIN");
    // Six of the seven dragons went on the invasion, and they do not come back along with the
    // player.
    EXPECT_EQ(army()["DRAGON"], 1);
    map().gotoScenario("FROZEN");
    tap("SettingsButton");  // A second tap within the frame must not leave the record and the map in different realms.
    closeSummary();
    EXPECT_EQ(realm(), "FROZEN");
    EXPECT_EQ(army(), survivors);
}

TEST_F(Expedition, ALostInvasionLeadsHomeWhereverTheGameEnds) {
    invade({"PEASANT"});
    reopen();
    ASSERT_FALSE(fight());
    support::SaveHistory history;
    deactivate();
    activate();
    tap("ContinueButton");
    closeSummary();
    EXPECT_EQ(realm(), "MAIN");

    // Every version from the lost fight onwards leads home, the first included. One of the two
    // peasants was sent and fell, so one remains.
    for (const std::string& version : history.finish()) {
        kill();
        history.restore(version);
        start();
        EXPECT_EQ(currentName(), "StateInitialSummary");
        EXPECT_EQ(realm(), "MAIN");
        EXPECT_FALSE(isUnlocked());
        EXPECT_EQ(army()["PEASANT"], 1);
    }
}

TEST_F(Expedition, ItsUnitsExistOnceWhereverTheGameEnds) {
    choose({"PEASANT", "GENERAL", "PEASANT"});
    deactivate();
    activate();
    support::SaveHistory history;
    // The position is kept because the second tap must hit the same spot even if the first has
    // already closed the choice.
    const platform::Point ok = centreOf(*get("OkButton"));
    for (int taps = 0; taps < 2; ++taps) {  // Both within one frame.
        press(ok);
        release(ok);
    }
    // Closing the window saves as well, so do it at each frame of the way.
    for (int frame = 0; frame < 4; ++frame) {
        deactivate();
        activate();
        step();
    }
    const auto& versions = history.finish();
    ASSERT_GE(versions.size(), 4U);

    for (const std::string& version : versions) {
        kill();
        history.restore(version);
        start();
        // The first version dates from before the departure, so all units are still at home. In
        // every later one the three sent must be in the invading army.
        if (version == versions.front()) {
            EXPECT_EQ(army(), home);
            continue;
        }
        ASSERT_EQ(currentName(), "StateStrategicBattle");
        EXPECT_EQ(army(), (Army{{"GENERAL", 1}, {"PEASANT", 2}}));
        EXPECT_EQ(GameState::current().invadingFromScenario, "MAIN");
        tap("ContinueButton");
        tap("RetreatButton");
        waitFor("StateLevelLose");
        tap("ContinueButton");
        step(2);
        // The three sent are missing at home: 2 - 2 peasants and 1 - 1 general. Had a save kept
        // them in both places, they would show up here.
        EXPECT_EQ(army(), (Army{{"DRAGON", 7}, {"CROSSBOWMAN", 12}, {"ELF ARCHER", 3}}));
    }
}

TEST_F(Expedition, ADamagedInvasionLeadsHomeAndAnEmptyOneGetsAnArmy) {
    invade({"GENERAL"});
    // A defender who does not exist makes the stored duel unusable, so the restart has to give up
    // the invasion and return to MAIN.
    GameState::current().battleInProgress->defender = "nobody";
    reopen();
    closeSummary();
    EXPECT_EQ(realm(), "MAIN");

    // With the realm marked as unlocked, the gateway leads straight to the duel without a choice
    // of units. No army stands there, so the game notes this in its traces and provides two
    // generals and three soldiers.
    GameState::current().unlockedScenarios.emplace_back("FROZEN");
    tapGateway("FROZEN");
    waitFor("StateStrategicBattle");
    EXPECT_TRUE(traces.contains("bugs/Expeditionary-Units-Bug"));
    EXPECT_EQ(army(), (Army{{"GENERAL", 2}, {"SOLDIER", 3}}));
}

}  // namespace
}  // namespace currentGame
