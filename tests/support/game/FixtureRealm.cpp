/*
 * Builds the game model for tests in a fixed order: asset root, player record, global tables, then
 * one realm. The small and the shipped tables differ here only in the root they are loaded from.
 * Everything ends up in singletons, so a restart destroys those and runs the same steps again.
 */
#include "support/game/FixtureRealm.h"

#include "currentGame/config/DefinitionTables.h"
#include "currentGame/config/UnitsConfig.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/gamestate/GameStateController.h"
#include "platform/assets/Assets.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Singleton.h"
#include "varesk/gamestate/GameStateManager.h"
#include "varesk/skeletal/factorys/ArmatureManager.h"

namespace support {

using namespace currentGame;

static void loadTablesFrom(const char* assetRoot) {
    // The root comes first, as the tables are then loaded by relative names that are the same for
    // both sets.
    platform::Assets::get_instance().addRoot(assetRoot);
    varesk::GameStateManager::get_instance().init(std::make_unique<GameState>());
    ScenariosConfig::get_instance().load("assets/config/Scenarios.csv");
    UnitsConfig::get_instance().load("assets/config/Units.csv");
    IdleResourcesConfig::get_instance().load("assets/config/Idle Resources.csv");
}

void loadFixtureTables() {
    loadTablesFrom(CORVANTIS_SOURCE_DIR "/tests/fixtures/realm");
}

void loadShippedTables() {
    loadTablesFrom(CORVANTIS_SOURCE_DIR "/assets");
}

void restartInFixtureRealm(std::int64_t millisecondsAway) {
    platform::destroySingletons();
    // Shifted before the record is read, so that the new game finds the time already gone by.
    platform::Clock::get_instance().shiftWallTime(millisecondsAway);
    loadFixtureTables();
    // A copy, because entering the realm sets the very field that the name is read from.
    enterFixtureRealm(std::string(GameState::current().get_currentScenario()));
}

void enterFixtureRealm(const std::string& id) {
    if (Scenario::getIds().empty()) loadFixtureTables();
    GameState::current().set_currentScenario(id);
    Scenario::get(id)->loadConfig();
    GameStateController::get_instance().initScenario(id);
}

void loadFixtureFigures() {
    auto& armatures = varesk::skeletal::ArmatureManager::get_instance();
    armatures.parseData("stick/skeleton.xml", "stick/texture.xml", "ui/img/null.png");
    for (const char* color : FactionMember::COLORS)
        armatures.parseTexture("stick/texture.xml", "ui/img/null.png", color);
}

FactionMember& member(const std::string& id) {
    FactionMember* found = FactionsManager::get_instance().getMemberByName(id);
    // Throws, so callers may use the result without a check.
    if (!found) throw platform::Error("The fixture realm has no member \"{}\"", id);
    return *found;
}

}  // namespace support
