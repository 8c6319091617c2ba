/*
 * Gives the building under the unit to the unit's owner and credits that member with its deploy
 * points. Without a cell or a building, or when the owner already holds it, nothing happens.
 */
#include "currentGame/mapElements/units/abilities/CaptureCityAbility.h"

#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/TacticalInfo.h"
#include "currentGame/mapElements/buildings/Building.h"
#include "currentGame/mapElements/units/Unit.h"
#include "graph/Center.h"

namespace currentGame {

void CaptureCityAbility::executeAbility() {
    const graph::Center* cell = _unit.get_positionNode();
    const std::string& owner = _unit.get_owner();
    if (!cell || !cell->building || cell->building->get_owner() == owner) return;

    cell->building->set_owner(owner);
    // An owner who is not a known member still takes the building, but no points are retrieved.
    if (FactionMember* member = FactionsManager::get_instance().getMemberByName(owner)) {
        member->tacticalInfo->deployPoints += cell->building->retrieveDeployPoints(owner);
    }
}

}  // namespace currentGame
