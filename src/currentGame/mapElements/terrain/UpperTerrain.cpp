/*
 * Builds one of the two picture layers that make up a cell's raised terrain. The terrain and the
 * ground below it choose the drawing, and the type chooses its layer.
 */
#include "currentGame/mapElements/terrain/UpperTerrain.h"

#include <fmt/core.h>

#include "varesk/skeletal/Armature.h"
#include "varesk/skeletal/factorys/ArmatureManager.h"

namespace currentGame {
namespace {

const char* drawingOf(graph::TerrainType terrain, bool onSnow) {
    switch (terrain) {
        case graph::TerrainType::FOREST: return onSnow ? "SnowForest" : "Forest";
        case graph::TerrainType::MOUNTAIN: return onSnow ? "SnowMountain" : "Mountain";
        case graph::TerrainType::HILL: return onSnow ? "SnowHills" : "Hills";
        // Other terrains borrow the plain forest, on snow too.
        default: return "Forest";
    }
}

}  // namespace

UpperTerrain::UpperTerrain(UpperTerrainType type, graph::TerrainType terrain, graph::TerrainType below) {
    const char* layer = type == UpperTerrainType::FOREGROUND ? "Foreground" : "Background";
    // The foreground of a HILL over SNOW is "Sprites/Terrain/SnowHills/Foreground".
    _armature = varesk::skeletal::ArmatureManager::get_instance().requireArmature(
        fmt::format("Sprites/Terrain/{}/{}", drawingOf(terrain, below == graph::TerrainType::SNOW), layer));
    addChild(_armature->get_display());
}

}  // namespace currentGame
