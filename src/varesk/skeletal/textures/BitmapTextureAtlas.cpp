/*
 * Fetches the image, then reads the XML once to fill the atlas name and a map of regions, which
 * later lookups search by name.
 */
#include "varesk/skeletal/textures/BitmapTextureAtlas.h"

#include "platform/assets/Assets.h"
#include "platform/core/Error.h"
#include "varesk/skeletal/utils/ConstValues.h"
#include "varesk/skeletal/utils/XmlReading.h"

namespace varesk::skeletal {
namespace {

using namespace ConstValues;

// Throws at the first missing attribute, so the fallback of 0 in parseData() takes effect only for
// the pivots, which are not required.
void require(pugi::xml_node element, std::initializer_list<const char*> attributes) {
    for (const char* attribute : attributes) {
        if (element.attribute(attribute)) continue;
        throw platform::Error("<{} name=\"{}\"> lacks the attribute \"{}\"", element.name(),
                              element.attribute(A_NAME).value(), attribute);
    }
}

}  // namespace

BitmapTextureAtlas::BitmapTextureAtlas(std::string_view imagePath, std::string_view atlasPath)
    : _bitmapData(platform::Assets::getBitmapData(imagePath)) {
    readXmlAsset(atlasPath, [this](pugi::xml_node root) { parseData(root); });
}

// The pointer leads into the map. Adding other regions does not move it, but parsing the same name
// again changes the record behind it.
const SubTextureData* BitmapTextureAtlas::getRegion(std::string_view name) const {
    const auto found = _regions.find(name);
    return found == _regions.end() ? nullptr : &found->second;
}

void BitmapTextureAtlas::parseData(pugi::xml_node root) {
    require(root, {A_NAME, A_WIDTH, A_HEIGHT});
    _name = root.attribute(A_NAME).value();
    int tileId = 0;
    for (const pugi::xml_node element : childElements(root)) {
        require(element, {A_NAME, A_X, A_Y, A_WIDTH, A_HEIGHT});
        const auto number = [element](const char* attribute) { return getNumber(element, attribute, 0); };
        const platform::Rectangle box{number(A_X), number(A_Y), number(A_WIDTH), number(A_HEIGHT)};
        // A repeated name overwrites the earlier region yet still uses up a number: regions a, b,
        // a leave b with 1 and a with 2.
        _regions[element.attribute(A_NAME).value()] = {box, number(A_PIVOT_X), number(A_PIVOT_Y), tileId++};
    }
}

}  // namespace varesk::skeletal
