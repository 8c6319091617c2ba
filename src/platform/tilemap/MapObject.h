#pragma once

#include <string>
#include <vector>

#include "platform/tilemap/Properties.h"

namespace platform {

/// Something placed freely on a tile map. Its position, in map pixels, is the top-left corner of its rectangle.
struct MapObject {
    std::string name;
    std::string type;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    Properties properties;
};

/// A layer of objects, in file order.
struct ObjectGroup {
    std::string name;
    std::vector<MapObject> objects;
};

}  // namespace platform
