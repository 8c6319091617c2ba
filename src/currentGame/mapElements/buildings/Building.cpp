/*
 * Keeps a building in step with its cell, its owner's list and the members that have drawn its
 * deploy points. The cell points back at the building, and through the cell the building finds the
 * unit to heal. Each change of cell or owner undoes the old link before it makes the new one.
 */
#include "currentGame/mapElements/buildings/Building.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/TacticalInfo.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/ui/UIDirectorManager.h"
#include "graph/Center.h"
#include "platform/assets/Symbols.h"

namespace currentGame {

std::shared_ptr<Building> Building::create(BuildingType type, const std::string& ownerId, std::string objectiveName) {
    auto building = std::make_shared<Building>(type);
    building->objectiveName = std::move(objectiveName);
    building->set_owner(ownerId);
    return building;
}

Building::Building(BuildingType type) : _type(type), _asset(platform::Symbols::create("City")) {
    addChild(_asset);
}

void Building::set_positionNode(graph::Center* cell) {
    if (_positionNode) _positionNode->building = nullptr;
    _positionNode = cell;
    if (!cell) return moveOutOfSight();
    cell->building = this;
    // A pixel above the centre, so that the depth sort puts it behind a unit on the same cell.
    set_position(std::floor(cell->point.x), std::floor(cell->point.y - 1));
}

void Building::set_owner(const std::string& memberId) {
    // Holds a share in the building while the former owner's list lets go of it, so that it cannot
    // vanish halfway through.
    auto self = as<Building>();
    const FactionsManager& factions = FactionsManager::get_instance();
    if (FactionMember* former = factions.getMemberByName(_owner)) former->tacticalInfo->removeBuilding(*this);
    _owner = memberId;
    FactionMember* member = factions.getMemberByName(_owner);
    _asset->gotoAndStop(member ? member->color : "neutral");
    if (member) member->tacticalInfo->addBuilding(std::move(self));
}

int Building::retrieveDeployPoints(const std::string& memberId, bool showMessage) {
    if (std::ranges::find(_hasRetrievedDeployPoints, memberId) != _hasRetrievedDeployPoints.end()) return 0;
    // Noted per member, so a change of owner does not reset it. A factory gives a member 4 points,
    // then 0; after returnDeployPoints has handed back 4, it gives 4 again.
    _hasRetrievedDeployPoints.push_back(memberId);
    if (showMessage) UIDirectorManager::get_instance().showMessage("Building captured, Deploy Points available!", 2);
    return deployPointsOnCapture();
}

int Building::returnDeployPoints(const std::string& memberId) {
    return std::erase(_hasRetrievedDeployPoints, memberId) > 0 ? deployPointsOnCapture() : 0;
}

int Building::deployPointsOnCapture() const {
    return _type == BuildingType::FACTORY ? 4 : 2;
}

bool Building::couldHealUnit(const Unit& unit) const {
    // Airports and naval bases heal nothing. Health is left to canHeal.
    const bool heals = _type == BuildingType::CITY || _type == BuildingType::FACTORY;
    return heals && unit.get_owner() == _owner && unit.get_unitType() == UnitType::GROUND;
}

bool Building::canHeal() const {
    const Unit* unit = _positionNode ? _positionNode->content : nullptr;
    return unit && couldHealUnit(*unit) && unit->get_health() < Unit::MAX_HEALTH;
}

void Building::healCurrentUnit() {
    // canHeal has already made sure that there is a cell with a unit on it.
    if (canHeal()) _positionNode->content->heal(2);
}

}  // namespace currentGame
