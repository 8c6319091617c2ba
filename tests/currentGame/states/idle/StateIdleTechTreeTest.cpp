/*
 * Checks how the economy screen arrives, leaves and comes back, and that its contents fit the
 * panel in each of four realms. The first test builds the screen by hand, since openEconomy()
 * would skip past the swap it examines; the others start from openEconomy(). Closing and reopening
 * are checked halfway through the slide as well as after it.
 */
#include "EconomyScreen.h"
#include "currentGame/gameController/GameController.h"
#include "currentGame/states/popups/StateSettings.h"
#include "currentGame/ui/UIEventListener.h"

namespace currentGame {
namespace {

TEST_F(EconomyScreen, StaysOutOfTheWayUntilItIsAskedForAndOpensOnTheRequestedTab) {
    economy = open<StateIdleTechTree>(player(), *Scenario::get("MAIN"));
    // A paused game holds the screen back: three steps leave it current, and it swaps away once
    // the pause is lifted.
    GameController::get_instance().set_paused(true);
    step(3);
    EXPECT_EQ(current<StateIdleTechTree>(), economy);
    GameController::get_instance().set_paused(false);
    settle();
    EXPECT_EQ(current<StateIdleTechTree>(), nullptr);
    EXPECT_THAT(texts(), testing::IsEmpty());

    // Sent while the screen is away, so the requested tab has to be remembered until comeBack():
    // TOWN shows then and ROCK_MINE does not.
    UIEventListener::get_instance().dispatchEvent(UIFlowEvent(UIFlowEvent::EVENT_SHOW_FACTORY_TAB));
    engine().set_money(123456);
    comeBack();
    EXPECT_EQ(textOf("moneyText"), "$ 123.456 K");
    EXPECT_NE(find("TOWN"), nullptr);
    EXPECT_EQ(find("ROCK_MINE"), nullptr);

    tap("closeButton");
    // Shorter than the 0.8 that settle() runs, so the closing slide is still under way when the
    // screen is called back.
    runFor(0.2);
    comeBack();
    EXPECT_NE(find("TOWN"), nullptr) << "reopened while it was still sliding out";
    EXPECT_NE(find("settingsButton"), nullptr);
}

TEST_F(EconomyScreen, OpensTheSettingsAndShares) {
    openEconomy();
    tap("shareButton");
    EXPECT_THAT(traces.pageViews(), testing::Contains("ShareButtonIdleTech"));
    tap("settingsButton");
    settle();
    EXPECT_NE(current<StateSettings>(), nullptr);
    tap("CloseButton");
    settle();
    EXPECT_EQ(current<StateIdleTechTree>(), economy);
}

TEST_F(EconomyScreen, ComesBackAfterClosingHasOvertakenAPopup) {
    openEconomy();
    economy->openPopup(std::make_shared<StateSettings>());
    // No step separates this from openPopup(), so closing starts before the popup has had a frame
    // of its own.
    economy->onMapButton();
    settle();
    comeBack();
    EXPECT_TRUE(shows("Estates"));
}

TEST_F(EconomyScreen, EveryRealmsCardsAndQueueFitThePanel) {
    for (const char* realm : {"MAIN", "FROZEN", "GREEK", "ASGARD"}) {
        SCOPED_TRACE(realm);
        support::enterFixtureRealm(realm);
        conquerRealm();
        openEconomy();
        for (const auto& holder : {economy->get_infrastructurePanel().child("buildingsDockPoint"),
                                   economy->get_factoryPanel().child("buildingsDockPoint"),
                                   economy->get_trainPanel().child("queueDockPoint")}) {
            // Measured in stage coordinates, so the limits of 463 and 721 hold wherever the dock
            // point itself sits.
            const platform::Rectangle bounds = holder->getBounds(stage());
            EXPECT_LE(bounds.x + bounds.width, 463);
            EXPECT_LE(bounds.y + bounds.height, 721);
        }
        // Leaves this realm's screen before the next pass opens another one.
        economy->set_exitForm(varesk::State::PREVIOUS);
        settle();
    }
}

}  // namespace
}  // namespace currentGame
