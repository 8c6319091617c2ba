#pragma once

#include <map>
#include <memory>

#include "varesk/skeletal/textures/ITextureAtlas.h"

namespace platform {
class BitmapData;
}
namespace pugi {
class xml_node;
}

namespace varesk::skeletal {

/// An atlas made of two assets: an image, and an XML file that cuts it into regions.
class BitmapTextureAtlas final : public ITextureAtlas {
public:
    BitmapTextureAtlas(std::string_view imagePath, std::string_view atlasPath);

    const std::string& get_name() const override { return _name; }
    const SubTextureData* getRegion(std::string_view name) const override;
    const std::shared_ptr<platform::BitmapData>& get_bitmapData() const { return _bitmapData; }

    void parseData(pugi::xml_node root);

private:
    std::string _name;
    std::shared_ptr<platform::BitmapData> _bitmapData;
    std::map<std::string, SubTextureData, std::less<>> _regions;
};

}  // namespace varesk::skeletal
