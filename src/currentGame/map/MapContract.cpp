/*
 * Checks a loaded tile map in three stages: the grid's layout, the presence of named parts, and
 * the ids on buildings and units. Each stage throws at its first fault, so later checks can rely
 * on what earlier ones established. Member and unit ids are looked up in the factions and units
 * singletons, which must therefore be filled beforehand.
 */
#include "currentGame/map/MapContract.h"

#include "currentGame/config/UnitsConfig.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/mapElements/buildings/Building.h"
#include "platform/core/Error.h"
#include "platform/tilemap/TiledMap.h"

namespace currentGame::MapContract {
namespace {

using platform::Error;
using platform::TiledMap;

/// The hex coordinates fit this one layout only.
void checkGrid(const TiledMap& map) {
    if (map.staggerAxis != TiledMap::StaggerAxis::Y) throw Error("the stagger axis must be Y");
    if (map.staggerIndex != TiledMap::StaggerIndex::ODD) throw Error("the stagger index must be ODD");
    const int rowStep = map.tileHeight * 3 / 4;
    // Rows lie three quarters of a tile apart, rounded down, and two steps must exceed the width.
    // At 64 pixels wide, a height of 44 gives 33 and passes with 66, while 43 gives 32 and fails
    // with 64.
    if (rowStep * 2 <= map.tileWidth) {
        throw Error("tiles of {} by {} pixels are too flat for a hex grid", map.tileWidth, map.tileHeight);
    }
}

void checkParts(TiledMap& map) {
    for (const char* layer : {DEPLOY_LAYER, TERRAIN_LAYER, UPPER_TERRAIN_LAYER, OBSTACLE_LAYER}) {
        if (!map.getLayerByName(layer)) throw Error("{} layer not found in map!", layer);
    }
    for (const char* tileset : {TERRAIN_TILES, OBSTACLE_TILES, DEPLOY_TILES}) {
        if (!map.getTilesetByName(tileset)) throw Error("{} tileset not found in map!", tileset);
    }
    if (!map.getObjectGroupByName(BUILDING_GROUP)) throw Error("Buildings layer not found in map!");
    if (!map.getObjectGroupByName(UNIT_GROUP)) throw Error("Unit layer not found in map!");
    if (!map.properties.find("objectives")) throw Error("objectives not found in tiled map!");
}

void checkObjects(const TiledMap& map, const std::string& objectiveOwnerId) {
    const FactionsManager& factions = FactionsManager::get_instance();
    for (const platform::MapObject& building : map.getObjectGroupByName(BUILDING_GROUP)->objects) {
        // The owner matters only if a building of this type exists; without one, any
        // objectiveOwnerId passes.
        if (building.type == Building::OBJECTIVE_OWNER && !factions.getMemberByName(objectiveOwnerId)) {
            throw Error("the objective owner \"{}\" is no member", objectiveOwnerId);
        }
    }
    for (const platform::MapObject& unit : map.getObjectGroupByName(UNIT_GROUP)->objects) {
        // A unit object carries its unit id in the name and its owner in the type.
        if (!UnitsConfig::get_instance().getConfigForUnitId(unit.name)) throw Error("\"{}\" is no unit id", unit.name);
        if (!factions.getMemberByName(unit.type)) {
            throw Error("the owner \"{}\" of a {} is no member", unit.type, unit.name);
        }
        // The property is optional. When present, only the arrow is looked for, not the text on
        // either side of it.
        const std::string* objective = unit.properties.find("iaObjective");
        if (objective && objective->find("->") == std::string::npos) {
            throw Error("the iaObjective \"{}\" of a {} names no target", *objective, unit.name);
        }
    }
}

}  // namespace

void check(TiledMap& map, const std::string& objectiveOwnerId) {
    checkGrid(map);
    checkParts(map);
    // Must follow checkParts, because it dereferences both object groups without testing them.
    checkObjects(map, objectiveOwnerId);
}

}  // namespace currentGame::MapContract
