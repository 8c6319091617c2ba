#pragma once

#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/TacticalInfo.h"
#include "currentGame/factions/objectives/ObjectiveFactory.h"
#include "currentGame/map/MapTest.h"
#include "currentGame/mapElements/buildings/Building.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/turns/TurnManager.h"
#include "support/game/FixtureRealm.h"

/// The rules of a hex battle on a sketched map, without a screen. player1 and squire are allied, as are cpu2 and cpu3.
class BattleTest : public MapTest {
protected:
    using Pieces = std::vector<Sketch::Piece>;

    static currentGame::FactionsManager& factions() { return currentGame::FactionsManager::get_instance(); }
    static currentGame::TurnManager& turns() { return currentGame::TurnManager::get_instance(); }
    static currentGame::TacticalInfo& side(const std::string& id) { return *support::member(id).tacticalInfo; }
    static std::map<std::string, std::string> named(const char* name) { return {{"objectiveName", name}}; }
    static void setHealth(currentGame::Unit& unit, double health) { unit.heal(health - unit.get_health()); }

    static std::shared_ptr<currentGame::Objective> objective(std::string_view text) {
        return currentGame::ObjectiveFactory::get_instance().buildObjectiveFromString(text, 0);
    }
    /// Prepares the turn loop for a battle of these members over the province.
    static void enlist(const std::vector<std::string>& ids, const std::string& province = "P1", bool events = false) {
        for (const std::string& id : ids) side(id).isPlaying = true;
        turns().init(
            province, [](currentGame::FactionMember& member, bool) { member.tacticalInfo->isPlaying = true; }, events);
    }

    void loadField(Pieces units, Pieces buildings = {}) {
        load(Sketch{.rows = Sketch::plain(9, 7), .buildings = std::move(buildings), .units = std::move(units)});
    }
    currentGame::Unit& unitAt(int column, int row) { return *at(column, row).content; }
};
