/*
 * Sets the game's singletons up on the tests' own tables, so that a test can enter a scenario and
 * reach its members by id.
 */
#include "support/FixtureRealm.h"

#include "currentGame/config/DefinitionTables.h"
#include "currentGame/config/UnitsConfig.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/gamestate/GameStateController.h"
#include "platform/assets/Assets.h"
#include "platform/core/Error.h"
#include "varesk/gamestate/GameStateManager.h"

namespace support {

using namespace currentGame;

void loadFixtureTables() {
    // Comes before the loads, so that their paths can be found under this root.
    platform::Assets::get_instance().addRoot(CORVANTIS_SOURCE_DIR "/tests/fixtures/realm");
    varesk::GameStateManager::get_instance().init(std::make_unique<GameState>());
    ScenariosConfig::get_instance().load("assets/config/Scenarios.csv");
    UnitsConfig::get_instance().load("assets/config/Units.csv");
    IdleResourcesConfig::get_instance().load("assets/config/Idle Resources.csv");
}

void enterFixtureRealm(const std::string& id) {
    // Known ids mean that the tables are loaded, so a second call only changes the scenario.
    if (Scenario::getIds().empty()) loadFixtureTables();
    GameState::current().set_currentScenario(id);
    Scenario::get(id)->loadConfig();
    GameStateController::get_instance().initScenario(id);
}

FactionMember& member(const std::string& id) {
    FactionMember* found = FactionsManager::get_instance().getMemberByName(id);
    // Throws, so callers may use the member without a check and a mistyped id is named.
    if (!found) throw platform::Error("The fixture realm has no member \"{}\"", id);
    return *found;
}

}  // namespace support
