/*
 * Replaces the live realm's data with that of another realm. The constructor only copies a row of
 * the realm table, while `loadConfig()` clears the shared managers and registries and fills them
 * again from the tables under `localPath`. Since that state is shared, nothing of the former realm
 * may be used after the call.
 */
#include "currentGame/scenarios/Scenario.h"

#include "currentGame/config/DefinitionTables.h"
#include "currentGame/config/FactionMembersConfig.h"
#include "currentGame/config/FactionsConfig.h"
#include "currentGame/config/IdleUnitsConfig.h"
#include "currentGame/config/ProvincesConfig.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/idle/IdleProduct.h"
#include "currentGame/provinces/ProvincesManager.h"

namespace currentGame {

// Only the ID is fetched with `require()`; the other columns go through `get()`.
Scenario::Scenario(const varesk::CSVRow& row)
    : id(row.require("ID")),
      name(row.get("NAME")),
      mapArmature(row.get("MAP_ARMATURE")),
      mapBackground(row.get("MAP_BACKGROUND")),
      localPath(row.get("LOCAL_PATH")),
      urlPath(row.get("URL_PATH")),
      achievementId(row.get("ACHIEVEMENT_ID")) {}

void Scenario::loadConfig() {
    // Runs ahead of the resets, while the old realm's products and provinces are still registered.
    FactionsManager::get_instance().destroy();
    FactionsManager::reset();
    IdleFactory::reset();
    IdleInfrastructure::reset();
    IdleStrategicResource::reset();
    IdleProduct::reset();
    ProvincesManager::reset();

    // Each load completes within its call, so members find their factions and products their factories.
    FactionsConfig::get_instance().load(localPath + "/Factions.csv");
    // Set before the load, so that the members' table is read under this realm's id.
    FactionMembersConfig::get_instance().scenarioId = id;
    FactionMembersConfig::get_instance().load(localPath + "/Faction Members.csv");
    IdleInfrastructuresConfig::get_instance().load(localPath + "/Idle Infrastructure.csv");
    IdleFactoriesConfig::get_instance().load(localPath + "/Idle Factories.csv");
    IdleStrategicResourcesConfig::get_instance().load(localPath + "/Idle Strategic Resources.csv");
    ProvincesConfig::get_instance().load(localPath + "/Provinces.csv");
    IdleUnitsConfig::get_instance().load(localPath + "/Idle Units.csv");

    // Sent last, when all seven tables have been loaded.
    dispatchEvent(platform::Event(platform::Event::COMPLETE));
}

}  // namespace currentGame
