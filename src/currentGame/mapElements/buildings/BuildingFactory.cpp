/*
 * Maps the name of a map object to a kind of building and leaves the rest to Building::create.
 */
#include "currentGame/mapElements/buildings/BuildingFactory.h"

#include "currentGame/mapElements/buildings/Building.h"
#include "platform/core/Singleton.h"
#include "platform/tilemap/MapObject.h"

namespace currentGame {

BuildingFactory& BuildingFactory::get_instance() {
    return platform::singleton<BuildingFactory>();
}

std::shared_ptr<Building> BuildingFactory::createBuilding(const platform::MapObject& object) const {
    BuildingType type = BuildingType::CITY;
    // Names must match exactly and are not the BuildingType tags: "NavalBase" is recognised, while
    // "NAVALBASE" would become a city.
    if (object.name == "Factory") type = BuildingType::FACTORY;
    if (object.name == "Airport") type = BuildingType::AIRPORT;
    if (object.name == "NavalBase") type = BuildingType::NAVALBASE;
    return Building::create(type, object.type, object.properties.get("objectiveName"));
}

}  // namespace currentGame
