/*
 * Turns the type ids of a map into enum values, and enum values into names for display. Both ways
 * go through a shared template, so the public methods add only the type, the word for the error
 * text or the list of names.
 */
#include "currentGame/mapElements/MapElementUtils.h"

#include "platform/core/Error.h"
#include "platform/core/Singleton.h"

namespace currentGame {
namespace {

template <Tagged Type>
Type parse(std::string_view what, std::string_view id) {
    const std::optional<Type> type = fromTag<Type>(id);
    if (!type) throw platform::Error("{} id not found {}", what, id);
    return *type;
}

// The names are picked by the value's index, so they must stand in the order of the enum.
// BuildingType::NAVALBASE has index 3 and shows as "Naval Base", though its id is "NAVALBASE".
template <Tagged Type>
std::string_view translate(std::optional<Type> type, const std::array<std::string_view, valueCount<Type>>& names) {
    return type ? names[indexOf(*type)] : "";
}

}  // namespace

MapElementUtils& MapElementUtils::get_instance() {
    return platform::singleton<MapElementUtils>();
}

graph::TerrainType MapElementUtils::terrainIdToEnum(std::string_view id) const {
    return parse<graph::TerrainType>("Terrain", id);
}

graph::ObstacleType MapElementUtils::obstacleIdToEnum(std::string_view id) const {
    return parse<graph::ObstacleType>("Obstacle", id);
}

BuildingType MapElementUtils::buildingIdToEnum(std::string_view id) const {
    return parse<BuildingType>("Building", id);
}

std::string_view MapElementUtils::translateTerrain(std::optional<graph::TerrainType> type) const {
    // The first value has an empty name, so it reads the same as no terrain at all.
    return translate(type,
                     tags("", "Snow", "Tundra", "Desert", "Forest", "Grassland", "Mountain", "Hill", "Beach", "Sea"));
}

std::string_view MapElementUtils::translateObstacle(std::optional<graph::ObstacleType> type) const {
    return translate(type, tags("Road", "Highway", "River", "Bridge"));
}

std::string_view MapElementUtils::translateBuilding(std::optional<BuildingType> type) const {
    return translate(type, tags("City", "Factory", "Airport", "Naval Base"));
}

}  // namespace currentGame
