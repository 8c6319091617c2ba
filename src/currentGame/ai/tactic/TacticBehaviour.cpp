/*
 * Chooses cells and unit kinds for a computer member and puts the new units on the map.
 * `deployUnits` drives the rest: it refreshes the zones around the member's buildings, then
 * repeatedly picks a cell, draws a unit kind and tries to place it. Each free cell is rated by its
 * zone and by the friends next to it, and the rule table turns that rating into a chance of
 * acceptance. Cells that turn a unit down are remembered for the length of one call.
 */
#include "currentGame/ai/tactic/TacticBehaviour.h"

#include <algorithm>
#include <utility>

#include "currentGame/ai/tactic/InferenceEngines.h"
#include "currentGame/ai/tactic/deploy/DeployBehaviour.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/TacticalInfo.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/map/LevelMap.h"
#include "currentGame/mapElements/buildings/Building.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "varesk/utils/RandomHelper.h"

namespace currentGame::tactic {

namespace {

// With four draws a lone NORMAL cell is taken with a chance of 1 - 0.8^4, about 59%, and a lone
// LOW cell with 1 - 0.95^4, about 19%.
constexpr int DEPLOY_PASSES = 4;

bool holds(const TacticBehaviour::Cells& cells, const graph::Center& cell) {
    return std::ranges::find(cells, &cell) != cells.end();
}

DeployBehaviour::Strategy strategyFor(DeployProbability probability) {
    switch (probability) {
        case DeployProbability::HIGH: return DeployStrategies::high;
        case DeployProbability::NORMAL: return DeployStrategies::normal;
        case DeployProbability::LOW: return DeployStrategies::low;
        case DeployProbability::NONE: break;
    }
    return DeployStrategies::none;
}

}  // namespace

TacticBehaviour::TacticBehaviour(FactionMember& owner, const LevelMap& levelMap) : _owner(owner) {
    for (graph::Center& cell : levelMap.get_map().centers) {
        if (!cell.deployZone) continue;
        // A deploy zone is matched both as a province of the owner and as the owner's own id.
        if (owner.strategicInfo->ownsProvince(*cell.deployZone)) _borderDeployZone.push_back(&cell);
        if (*cell.deployZone == owner.id) _borderDeployZone.push_back(&cell);
    }
    // Candidates are tried in list order, so without the shuffle the border cells would be
    // favoured in the order of the map.
    varesk::RandomHelper::shuffle(_borderDeployZone);
}

bool TacticBehaviour::canDeployUnits() const {
    return _owner.tacticalInfo->get_canDeployUnits();
}

// Run this before choosing a cell by hand, as `deployUnits` does. Until then both city lists are
// empty and just the border zone offers candidates.
void TacticBehaviour::refreshCityDeployZones() {
    _cityDeployZone.clear();
    _cityNeighborDeployZone.clear();
    for (const auto& building : _owner.tacticalInfo->get_buildings()) {
        graph::Center* cell = building->get_positionNode();
        if (!cell) continue;
        _cityDeployZone.push_back(cell);
        // Neighbours of two buildings are listed twice, and each entry later gets a draw of its
        // own.
        _cityNeighborDeployZone.insert(_cityNeighborDeployZone.end(), cell->neighbors.begin(), cell->neighbors.end());
    }
}

DeployZoneType TacticBehaviour::getDeployZoneType(const graph::Center& cell) const {
    // The order decides for cells in several zones: a building's cell counts as CITY even inside
    // the border zone, and a neighbour inside the border zone counts as BORDER. Whatever is in
    // neither list falls to CITY_BORDER.
    if (holds(_cityDeployZone, cell)) return DeployZoneType::CITY;
    return holds(_borderDeployZone, cell) ? DeployZoneType::BORDER : DeployZoneType::CITY_BORDER;
}

DeployZoneOccupationStatus TacticBehaviour::getDeployZoneOccupationStatus(const graph::Center& cell) const {
    using enum DeployZoneOccupationStatus;
    const auto friends = std::ranges::count_if(cell.neighbors, [this](const graph::Center* other) {
        return other->content && FactionsManager::get_instance().areAllies(other->content->get_owner(), _owner.id);
    });
    // On a CITY cell, 2 friendly neighbours mean UNCROWDED and HIGH, 3 mean CROWDED and NORMAL,
    // and 5 mean FULL and NONE, which rules the cell out.
    if (friends == 0) return EMPTY;
    if (friends <= 2) return UNCROWDED;
    return friends <= 4 ? CROWDED : FULL;
}

graph::Center* TacticBehaviour::chooseCenterToDeploy(const Cells& refused) const {
    std::vector<std::pair<graph::Center*, DeployBehaviour>> candidates;
    for (const Cells* zone : {&_cityDeployZone, &_cityNeighborDeployZone, &_borderDeployZone}) {
        for (graph::Center* cell : *zone) {
            if (cell->content || holds(refused, *cell)) continue;
            DeployBehaviour behaviour;
            behaviour.setStrategy(strategyFor(
                DeployInferenceEngine::processRule(getDeployZoneType(*cell), getDeployZoneOccupationStatus(*cell))));
            candidates.emplace_back(cell, behaviour);
        }
    }
    // A HIGH cell accepts at its first question, so the later passes matter when the candidates
    // are all NORMAL, LOW or NONE. An earlier candidate with a lower rating can still win by a
    // lucky draw.
    for (int pass = 0; pass < DEPLOY_PASSES; ++pass) {
        for (const auto& [cell, behaviour] : candidates) {
            if (behaviour.shouldDeployHere()) return cell;
        }
    }
    return nullptr;
}

std::optional<std::string> TacticBehaviour::chooseUnitToDeploy() const {
    const auto entry = varesk::RandomHelper::fromIterable(_owner.tacticalInfo->deployableUnits);
    // An empty answer goes on to `deployUnit`, which returns null for it.
    return entry ? std::optional(entry->first) : std::nullopt;
}

std::shared_ptr<Unit> TacticBehaviour::deployUnit(const std::optional<std::string>& unitId, graph::Center& cell) {
    if (!unitId || !cell.deployZone || !_owner.canDeployIn(*cell.deployZone)) return nullptr;
    const Unit* prototype = UnitFactory::get_instance().getPrototypeFor(*unitId);
    if (!prototype || !prototype->canDeployIn(cell)) return nullptr;

    auto unit = UnitFactory::get_instance().createUnitById(*unitId);
    // Place and owner are set before the unit is registered, so `addUnit` receives it complete.
    unit->set_positionNode(&cell);
    unit->set_owner(_owner.id);
    FactionsManager::get_instance().addUnit(unit, true);
    return unit;
}

std::vector<std::shared_ptr<Unit>> TacticBehaviour::deployUnits() {
    refreshCityDeployZones();
    std::vector<std::shared_ptr<Unit>> deployed;
    // Every round either fills a cell or rules it out, so the loop ends.
    Cells refused;
    while (canDeployUnits()) {
        graph::Center* cell = chooseCenterToDeploy(refused);
        // Null may just mean that all draws failed, so deployment can end with free cells and
        // points left.
        if (!cell) break;
        if (auto unit = deployUnit(chooseUnitToDeploy(), *cell)) {
            deployed.push_back(std::move(unit));
        } else {
            // The refusal may concern only the kind just drawn, but the cell stays out for all
            // kinds until this call returns.
            refused.push_back(cell);
        }
    }
    return deployed;
}

}  // namespace currentGame::tactic
