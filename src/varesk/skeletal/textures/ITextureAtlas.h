#pragma once

#include <string>
#include <string_view>

#include "platform/core/Geometry.h"

namespace varesk::skeletal {

/// A region of an atlas, in logical pixels.
struct SubTextureData : platform::Rectangle {
    /// From the region's top left corner.
    double pivotX = 0, pivotY = 0;
    /// Its position among the regions of the file.
    int tileId = 0;
};

/// Named regions of one image.
class ITextureAtlas {
public:
    virtual ~ITextureAtlas() = default;

    virtual const std::string& get_name() const = 0;
    /// Null when there is none of that name.
    virtual const SubTextureData* getRegion(std::string_view name) const = 0;
};

}  // namespace varesk::skeletal
