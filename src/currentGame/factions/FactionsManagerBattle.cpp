// The faction registry's bookkeeping of a hex battle.

#include <algorithm>
#include <utility>

#include "currentGame/events/BuildingEvent.h"
#include "currentGame/events/FactionEvent.h"
#include "currentGame/events/FactionMemberEvent.h"
#include "currentGame/events/UnitEvent.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/TacticalInfo.h"
#include "currentGame/mapElements/buildings/Building.h"
#include "currentGame/mapElements/units/Unit.h"
#include "platform/core/Error.h"

namespace currentGame {
namespace {

// A member without units is still in the battle while it can deploy: no units, 2 points and one
// kind left gives false, and it turns true once the points or the kinds run out.
bool isOutOfBattle(const FactionMember& member) {
    return member.tacticalInfo->get_isDestroyed() && !member.tacticalInfo->get_canDeployUnits();
}

// Elements are compared through the pointer by their `objectiveName`. When two share a name, the
// one added first is returned; no match gives null.
template <class Element>
std::shared_ptr<Element> findNamed(const std::vector<std::shared_ptr<Element>>& elements, const std::string& name) {
    const auto found = std::ranges::find(elements, name, &MapElement::objectiveName);
    return found == elements.end() ? nullptr : *found;
}

}  // namespace

// Turns an unknown id into an error that names it, so callers here can use the result without a
// null check.
FactionMember& FactionsManager::requireMember(const std::string& id) const {
    FactionMember* member = getMemberByName(id);
    if (!member) throw platform::Error("The realm has no member \"{}\"", id);
    return *member;
}

void FactionsManager::addUnit(const std::shared_ptr<Unit>& unit, bool deploy) {
    // The owner is looked up before anything changes, so a unit with an unknown owner throws
    // without entering the registry.
    TacticalInfo& owner = *requireMember(unit->get_owner()).tacticalInfo;
    _allUnits.push_back(unit);
    if (deploy) {
        owner.deployUnit(unit);
    } else {
        owner.addUnit(unit);
    }
    // Sent last, when both the registry and the owner's list hold the unit, so a listener finds it
    // in either.
    dispatchEvent(UnitEvent(UnitEvent::EVENT_UNIT_ADDED, unit.get()));
}

void FactionsManager::withdrawUnit(Unit& unit) {
    // Both lists drop their pointers below, so this one keeps the unit alive until the owner has
    // finished with it.
    const std::shared_ptr<Unit> held = unit.shared();
    std::erase(_allUnits, held);
    requireMember(unit.get_owner()).tacticalInfo->withdrawUnit(unit);
}

void FactionsManager::destroyUnit(Unit& unit, bool keepAlive) {
    const std::shared_ptr<Unit> held = unit.shared();
    std::erase(_allUnits, held);
    FactionMember& owner = requireMember(unit.get_owner());
    owner.tacticalInfo->destroyUnit(unit, keepAlive);

    // The member's end is announced before its faction's. With members A and B, A losing its last
    // unit with nothing to deploy sends only the member event while B still has a unit; when B
    // goes the same way, both events are sent.
    if (isOutOfBattle(owner))
        dispatchEvent(FactionMemberEvent(FactionMemberEvent::EVENT_FACTION_MEMBER_DESTROYED, &owner));
    Faction* faction = getFactionForMember(owner);
    if (std::ranges::all_of(faction->get_members(), [](const auto& member) { return isOutOfBattle(*member); })) {
        dispatchEvent(FactionEvent(FactionEvent::EVENT_FACTION_DESTROYED, faction));
    }
}

// `memberId` matters only for a building marked as an objective: that member becomes its owner and
// gains the deploy points it yields. Any other building keeps its owner and just enters the
// registry.
void FactionsManager::addBuilding(const std::shared_ptr<Building>& building, const std::string& memberId) {
    _allBuildings.push_back(building);
    if (building->get_owner() == Building::OBJECTIVE_OWNER) {
        TacticalInfo& owner = *requireMember(memberId).tacticalInfo;
        building->set_owner(memberId);
        owner.deployPoints += building->retrieveDeployPoints(memberId, false);
    }
    dispatchEvent(BuildingEvent(BuildingEvent::EVENT_BUILDING_ADDED, building.get()));
}

void FactionsManager::removeUnit(const Unit& unit) {
    std::erase_if(_allUnits, [&unit](const auto& held) { return held.get() == &unit; });
    // An unknown owner is passed over here instead of throwing, so the registry can be cleared of
    // a unit whose owner was never found.
    if (FactionMember* owner = getMemberByName(unit.get_owner())) owner->tacticalInfo->removeUnit(unit);
}

void FactionsManager::removeBuilding(Building& building) {
    std::erase_if(_allBuildings, [&building](const auto& held) { return held.get() == &building; });
    // Every member is asked, not just the present owner, and each gives back what
    // `returnDeployPoints` reports for its own id.
    for (FactionMember* member : getAllMembers()) {
        member->tacticalInfo->deployPoints -= building.returnDeployPoints(member->id);
        member->tacticalInfo->removeBuilding(building);
    }
}

void FactionsManager::addObjectiveToFactionMember(const std::string& memberId, std::shared_ptr<IObjective> objective) {
    requireMember(memberId).tacticalInfo->addObjective(std::move(objective));
}

std::shared_ptr<Unit> FactionsManager::getUnitByName(const std::string& objectiveName) const {
    return findNamed(_allUnits, objectiveName);
}

std::shared_ptr<Building> FactionsManager::getBuildingByName(const std::string& objectiveName) const {
    return findNamed(_allBuildings, objectiveName);
}

std::vector<std::shared_ptr<MapElement>> FactionsManager::getAllMapElements() const {
    // Units come first, then buildings, each in the order they were added; the elements are shared
    // with the registry, not copied.
    std::vector<std::shared_ptr<MapElement>> elements(_allUnits.begin(), _allUnits.end());
    elements.insert(elements.end(), _allBuildings.begin(), _allBuildings.end());
    return elements;
}

int FactionsManager::get_factionsLeft() const {
    return static_cast<int>(std::ranges::count(_factions, false, &Faction::get_isDestroyed));
}

// Empties the registry directly, without the per-unit steps of withdrawal or destruction, and then
// has each member reset its own part.
void FactionsManager::resetTacticalInfo() {
    _allUnits.clear();
    _allBuildings.clear();
    for (FactionMember* member : getAllMembers()) member->resetTacticalInfo();
}

}  // namespace currentGame
