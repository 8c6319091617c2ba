/*
 * Keeps one member's share of a hex battle in lists of shared units, buildings and objectives, and
 * answers from them whether it can go on and how it is doing. Units come in through `addUnit`,
 * directly or by way of `deployUnit`, and leave by withdrawal, removal or destruction, which moves
 * them to the lost list. `FactionsManager` keeps a registry of the whole battle beside these
 * lists, so units should come and go through it to keep the two in step. It also changes the
 * deploy points directly when buildings are added or removed.
 */
#include "currentGame/factions/TacticalInfo.h"

#include <algorithm>
#include <utility>

#include "currentGame/ai/tactic/AIDirector.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/objectives/IObjective.h"
#include "currentGame/mapElements/units/Unit.h"

namespace currentGame {

TacticalInfo::TacticalInfo(FactionMember& member, bool faceLeft, const std::string& aiType)
    : faceLeft(faceLeft), _parent(member) {
    if (aiType == "simple") aiDirector = std::make_unique<tactic::AIDirector>(member);
    if (aiType == "tutorial") aiDirector = std::make_unique<BaseAIDirector>(member);
}

// Defined here because the header only declares the director's class, and deleting it needs the
// full type.
TacticalInfo::~TacticalInfo() = default;

const std::string& TacticalInfo::get_id() const {
    return _parent.id;
}

void TacticalInfo::addUnit(const std::shared_ptr<Unit>& unit) {
    unit->skin(_parent.color, _parent.avatar, faceLeft);
    _units.push_back(unit);
}

void TacticalInfo::deployUnit(const std::shared_ptr<Unit>& unit) {
    addUnit(unit);
    unit->deployed = true;
    unit->canWithdraw = true;
    _deployedUnits.push_back(unit);
    // A kind leaves the map when its last unit is deployed: 2 becomes 1 and stays, 1 becomes 0 and
    // is erased.
    if (--deployableUnits[unit->id] <= 0) deployableUnits.erase(unit->id);
    --deployPoints;
}

void TacticalInfo::withdrawUnit(Unit& unit) {
    const std::shared_ptr<Unit> held = unit.shared();
    std::erase(_units, held);
    std::erase(_deployedUnits, held);
    // If the kind was erased when its last unit was deployed, this makes the entry again, starting
    // from 0 and ending at 1.
    ++deployableUnits[unit.id];
    ++deployPoints;
}

void TacticalInfo::removeUnit(const Unit& unit) {
    const auto isIt = [&unit](const auto& held) { return held.get() == &unit; };
    std::erase_if(_units, isIt);
    std::erase_if(_deployedUnits, isIt);
}

void TacticalInfo::destroyUnit(Unit& unit, bool keepAlive) {
    const std::shared_ptr<Unit> held = unit.shared();
    // A unit that is no longer listed has already gone, so a repeated call neither counts it as
    // lost twice nor destroys it again.
    if (std::erase(_units, held) == 0) return;
    _lostUnits.push_back(held);
    if (!keepAlive) unit.destroy();
}

void TacticalInfo::awardKill(std::shared_ptr<Unit> unit) {
    _destroyedUnits.push_back(std::move(unit));
}

void TacticalInfo::addBuilding(std::shared_ptr<Building> building) {
    // A building already held is not added again, which would inflate the held share in
    // `getBattleEfficiency`.
    if (std::ranges::find(_buildings, building) == _buildings.end()) _buildings.push_back(std::move(building));
}

void TacticalInfo::removeBuilding(const Building& building) {
    std::erase_if(_buildings, [&building](const auto& held) { return held.get() == &building; });
}

void TacticalInfo::addObjective(std::shared_ptr<IObjective> objective) {
    objective->owner = get_id();
    _objectives.push_back(std::move(objective));
}

bool TacticalInfo::get_canDeployUnits() const {
    // Both conditions are needed: 3 points with no kinds left gives false, and so do 0 points with
    // 2 units of a kind left.
    return deployPoints > 0 && std::ranges::any_of(deployableUnits, [](const auto& entry) { return entry.second > 0; });
}

bool TacticalInfo::hasFailedAnyObjective() const {
    return std::ranges::any_of(_objectives, &IObjective::isFailed);
}

bool TacticalInfo::hasCompletedAllObjectives() const {
    // With no objectives at all this is true, so a caller that needs a real goal has to check the
    // list first.
    return std::ranges::all_of(_objectives, &IObjective::isCompleted) && !hasFailedAnyObjective();
}

double TacticalInfo::getBattleEfficiency() const {
    const auto size = [](const auto& list) { return static_cast<double>(list.size()); };
    const double allBuildings = size(FactionsManager::get_instance().get_allBuildings());
    const double lost = size(_lostUnits);
    const double killed = size(_destroyedUnits);
    // A map without buildings counts as a share of 0 instead of dividing by zero; the `+ 1` below
    // does the same for empty unit lists. Holding 2 of 4 buildings with 3 kills and no losses
    // gives 0.5 + 0 + 3/4 = 1.25.
    const double heldShare = allBuildings > 0 ? size(_buildings) / allBuildings : 0;
    return heldShare + lost / (size(_deployedUnits) + lost + 1) + killed / (lost + killed + 1);
}

void TacticalInfo::destroy() {
    // The director is shut down first, while the member's units and objectives are still in place.
    if (aiDirector) aiDirector->destroy();
    aiDirector.reset();
    for (Units* list : {&_units, &_deployedUnits, &_lostUnits, &_destroyedUnits}) list->clear();
    _buildings.clear();
    _objectives.clear();
}

}  // namespace currentGame
