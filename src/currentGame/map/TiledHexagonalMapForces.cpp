// What a battle map gives the two sides: buildings, units, objectives and deploy points.

#include <algorithm>
#include <cmath>

#include "currentGame/config/Cells.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/TacticalInfo.h"
#include "currentGame/factions/objectives/Objective.h"
#include "currentGame/factions/objectives/ObjectiveFactory.h"
#include "currentGame/map/MapContract.h"
#include "currentGame/map/MapElementsContainer.h"
#include "currentGame/map/TiledHexagonalMap.h"
#include "currentGame/mapElements/buildings/Building.h"
#include "currentGame/mapElements/buildings/BuildingFactory.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "platform/core/Error.h"
#include "platform/core/Strings.h"
#include "platform/tilemap/TiledMap.h"
#include "varesk/utils/RandomHelper.h"

namespace currentGame {
namespace {

using graph::Center;
using platform::Error;
using platform::MapObject;

// Turns a failed lookup into an error that names the object, which makes the constructor refuse
// the map.
Center& requireCell(Center* cell, const MapObject& object) {
    if (!cell) throw Error("the {} at ({}, {}) lies far off the map", object.name, object.x, object.y);
    return *cell;
}

/// Units are ordered by this.
int rankOf(const Unit& unit) {
    // 0 is a DEFEND objective, 1 another one, 2 none. An objective that is not an Objective also
    // counts as 1.
    if (!unit.get_iaObjective()) return 2;
    const auto* objective = dynamic_cast<const Objective*>(unit.get_iaObjective().get());
    return objective && objective->type == ObjectiveType::DEFEND ? 0 : 1;
}

}  // namespace

void TiledHexagonalMap::createBuildings(const std::string& objectiveOwnerId) {
    for (const MapObject& object : _tiledMap->getObjectGroupByName(MapContract::BUILDING_GROUP)->objects) {
        // Looks up the middle of the object's lower edge, with y cut to a whole pixel: an object
        // at (100, 50), 40 wide and 30.5 high, gives (120, 80).
        Center& cell =
            requireCell(getCenterForXY(object.x + object.width / 2, std::trunc(object.y + object.height)), object);
        // Checked before the building is made, because set_positionNode would overwrite the cell's
        // present building without a word to it.
        if (cell.building)
            throw Error("Center Building already occupied by building ({}, {})", cell.point.x, cell.point.y);

        const auto building = BuildingFactory::get_instance().createBuilding(object);
        // Placed before the steps that may still throw, so that a refused map can take it out
        // again.
        place(building);
        building->set_positionNode(&cell);
        // The zone around the building is stored under this name, so a nameless building needs one
        // before createBuildingZones runs.
        if (building->objectiveName.empty()) {
            building->objectiveName = fmt::format("city-{}", varesk::RandomHelper::_int(0, 1000));
        }
        FactionsManager::get_instance().addBuilding(building, objectiveOwnerId);
        createBuildingZones(cell, building->objectiveName);
    }
}

void TiledHexagonalMap::createUnits() {
    FactionsManager& factions = FactionsManager::get_instance();
    // Holds the texts until every unit stands on the map. The plain pointers stay valid because
    // _placed shares the units while the map loads.
    std::vector<std::pair<Unit*, std::string>> objectives;
    for (const MapObject& object : _tiledMap->getObjectGroupByName(MapContract::UNIT_GROUP)->objects) {
        Center& cell = requireCell(getCenterForXY(object.x, object.y), object);
        if (cell.content) throw Error("Center content already occupied by Unit({}, {})", cell.point.x, cell.point.y);

        const auto unit = UnitFactory::get_instance().createUnit(object);
        place(unit);
        unit->set_positionNode(&cell);
        factions.addUnit(unit);
        if (const std::string* text = object.properties.find("iaObjective")) objectives.emplace_back(unit.get(), *text);
    }

    // Only now can an objective name any unit of the map.
    int order = 0;
    // The number counts only units that have an objective: if the first and third of three units
    // have one, they get 0 and 1.
    for (const auto& [unit, text] : objectives) {
        unit->set_iaObjective(ObjectiveFactory::get_instance().buildObjectiveFromString(text, order++));
    }
    for (FactionMember* member : factions.getAllMembers()) {
        // Has to follow the loop above, since the rank is read from the objectives. The stable
        // sort keeps units of equal rank in the order they had.
        std::ranges::stable_sort(member->tacticalInfo->get_units(),
                                 [](const auto& a, const auto& b) { return unitSort(a.get(), b.get()) < 0; });
    }
}

// Negative puts a first. A defender against a unit without an objective is 0 - 2, cut to -1; if
// either pointer is null the result is 0.
int TiledHexagonalMap::unitSort(const Unit* a, const Unit* b) {
    return a && b ? std::clamp(rankOf(*a) - rankOf(*b), -1, 1) : 0;
}

// Commas part the entries, a colon parts the side from its texts, and semicolons part the texts.
// "attacker:a;b,defender:c" gives the attacker a and b, and the defender c.
void TiledHexagonalMap::parseObjectives() {
    std::vector<std::string>* side = nullptr;
    for (const std::string& entry : platform::split(_tiledMap->properties.get("objectives"), ',')) {
        const std::vector<std::string> pieces = platform::split(entry, ':');
        // Without this, pieces[1] below could lie past the end of the list.
        if (pieces.size() < 2) throw Error("the objectives entry \"{}\" has no \":\"", entry);
        if (pieces[0] == "attacker") side = &attackerObjectives;
        if (pieces[0] == "defender") side = &defenderObjectives;
        if (!side) throw Error("the objectives entry \"{}\" names neither attacker nor defender", entry);
        for (std::string& text : platform::split(pieces[1], ';')) side->push_back(std::move(text));
    }
}

void TiledHexagonalMap::parseDeployPoints() {
    // A map without the property keeps the default of 5.
    if (const std::string* text = _tiledMap->properties.find("deployPoints")) deployPoints = cells::wholeNumber(*text);
}

}  // namespace currentGame
