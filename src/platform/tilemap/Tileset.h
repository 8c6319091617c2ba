#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/Geometry.h"
#include "platform/tilemap/Properties.h"

namespace platform {

class BitmapData;

/// What one tile looks like: a region of a picture, shown at a size in map pixels.
struct TilePicture {
    std::shared_ptr<BitmapData> image;
    Rectangle region;
    Point size;
};

/// A run of tile ids with their pictures and properties, both keyed by the id's distance from `firstGid`.
struct Tileset {
    /// Null unless the id is a tile of this set that carries properties.
    const Properties* getPropertiesOf(int gid) const {
        const auto found = tileProperties.find(gid - firstGid);
        return found == tileProperties.end() ? nullptr : &found->second;
    }

    std::string name;
    int firstGid = 1;
    /// Moves every picture from its place.
    Point offset;
    std::map<int, TilePicture> pictures;
    std::map<int, Properties> tileProperties;
};

}  // namespace platform
