/*
 * Puts a test in front of the economy screen in a few calls: the constructor loads the tables and
 * enters the MAIN realm, openEconomy() builds the screen and brings it up, and the other helpers
 * drive it by taps and simulated time. The player and the engine are looked up on each call rather
 * than kept, so a test can enter another realm halfway through. The screen stays reachable through
 * economy even while another state is current.
 */
#pragma once

#include <gmock/gmock.h>

#include "currentGame/gamestate/GameState.h"
#include "currentGame/gamestate/GameStateController.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/idle/IdleFactory.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/scenarios/Scenario.h"
#include "currentGame/states/boot/GameAssets.h"
#include "currentGame/states/idle/StateIdleTechTree.h"
#include "support/game/FixtureRealm.h"
#include "support/game/ScreenDriver.h"

namespace currentGame {

/// The economy screen on the shipped tables, over a blank screen in the map's place. The engine ticks only when a test
/// says so.
class EconomyScreen : public testing::Test, public support::ScreenDriver {
protected:
    EconomyScreen() {
        loadGlobalTables();
        registerUiAnimations();
        registerUnitAnimations();
        support::enterFixtureRealm("MAIN");
    }

    static FactionMember& player() { return support::member(FactionMember::PRIMARY_ID); }
    static IdleEngine& engine() { return *player().strategicInfo->idleEngine; }

    static void conquerRealm() {
        auto& provinces = ProvincesManager::get_instance();
        for (const std::string& id : provinces.allProvincesIds()) provinces.assignProvince(player(), id);
    }

    // Upgrades each factory maxProductNeededLevel times, so one whose value is 0 stays as it is.
    static void unlockAllUnits() {
        for (const IdleFactory* factory : IdleFactory::getOrderedList()) {
            for (int level = 0; level < factory->maxProductNeededLevel; ++level) {
                engine().upgradeFactory(factory->id, true);
            }
        }
    }

    /// Builds the screen, which swaps back at once, and brings it up.
    void openEconomy(const char* tab = nullptr) {
        economy = open<StateIdleTechTree>(player(), *Scenario::get(GameState::current().get_currentScenario()));
        // The new screen must have handed over to the state below it before comeBack() runs,
        // because comeBack() swaps whichever state is current at that moment.
        step();
        comeBack();
        if (tab) selectTab(tab);
    }

    void comeBack() {
        // Set on the current state, not on economy, so this works while the economy screen is the
        // previous one.
        screens.get_state()->set_exitForm(varesk::State::SWITCH_WITH_PREVIOUS);
        settle();
    }

    void selectTab(const char* tab) {
        tap(tab);
        settle();
    }

    void settle() { runFor(0.8); }

    void tickWith(double money) {
        // The money goes in before the update, and the step afterwards lets the screen show the
        // result.
        engine().set_money(money);
        engine().update();
        step();
    }

    bool isEnabled(std::string_view button) const { return get(button)->get_mouseEnabled(); }

    std::vector<std::string> childNames(std::string_view holder) const {
        std::vector<std::string> names;
        for (const auto& child : get(holder)->as<platform::Sprite>()->get_children())
            names.push_back(child->get_name());
        return names;
    }

    std::shared_ptr<StateIdleTechTree> economy;
};

}  // namespace currentGame
