#pragma once

#include "currentGame/mapElements/MapElement.h"
#include "currentGame/types/EnumTags.h"
#include "graph/TerrainType.h"

namespace currentGame {

/// Whether a piece of an overlay lies in front of what stands on its cell, or behind it.
enum class UpperTerrainType { FOREGROUND, BACKGROUND };

constexpr auto tagsOf(UpperTerrainType) {
    return tags("FOREGROUND", "BACKGROUND");
}

/// One of the two pieces that draw the forest, mountain or hill on a cell. It has neither an owner nor a cell.
class UpperTerrain : public MapElement {
public:
    /// Any other terrain is drawn as a forest. A drawing that the animation data lacks is an `Error`.
    UpperTerrain(UpperTerrainType type, graph::TerrainType terrain, graph::TerrainType below);
};

}  // namespace currentGame
