/*
 * Turns each row into a member of the realm scenarioId and hands its ownership to the faction
 * named in FACTION.
 */
#include "currentGame/config/FactionMembersConfig.h"

#include "currentGame/factions/FactionsManager.h"

namespace currentGame {

void FactionMembersConfig::build(const varesk::CSVRow& row) {
    FactionsManager::get_instance().addMemberToFaction(std::make_unique<FactionMember>(row, scenarioId),
                                                       row.get("FACTION"));
}

}  // namespace currentGame
