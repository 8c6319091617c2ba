/*
 * Builds a faction from the ID and ICON of each row and hands it over to the FactionsManager
 * singleton.
 */
#include "currentGame/config/FactionsConfig.h"

#include "currentGame/factions/FactionsManager.h"

namespace currentGame {

void FactionsConfig::build(const varesk::CSVRow& row) {
    FactionsManager::get_instance().addFaction(std::make_unique<Faction>(row.require("ID"), row.get("ICON")));
}

}  // namespace currentGame
