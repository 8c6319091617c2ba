#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/states/campaign/StateStrategicMap.h"
#include "currentGame/states/controllers/stateStrategicMap/RealmMapView.h"
#include "platform/display/TextField.h"
#include "support/game/Player.h"

/// A new game, on the map of the first realm.
class MapFixture : public testing::Test, protected support::Player {
protected:
    using Lines = std::vector<std::string>;

    void SetUp() override { startNewGame(); }

    static currentGame::GameState& record() { return currentGame::GameState::current(); }
    static currentGame::ActionTimerComponent& timerOf(const std::string& memberId) {
        return member(memberId).strategicInfo->get_actionTimer();
    }

    currentGame::RealmMapView& realm() { return map().get_realmView(); }
    void tapOpenSea() { tap(platform::Point{20, 735}); }

    /// Taps a button of a screen over the map, and waits until that screen has gone.
    void leaveBy(std::string_view button) {
        tap(button);
        waitFor("StateStrategicMap");
    }

    /// Has the map built anew, as after a duel.
    void reenterRealm() {
        map().gotoScenario(record().get_currentScenario());
        closeSummary();
    }

    /// Every text that shows in the named object.
    Lines textsIn(std::string_view path) {
        const auto holder = get(path)->as<platform::Sprite>();
        Lines lines;
        for (const auto& field : textFields()) {
            if (holder->contains(*field)) lines.push_back(field->get_text());
        }
        return lines;
    }
};
