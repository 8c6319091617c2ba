#pragma once

#include <numbers>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "support/FixtureRigs.h"
#include "varesk/skeletal/objects/XMLDataParser.h"
#include "varesk/skeletal/textures/BitmapTextureAtlas.h"

/// Small skeletons written by hand. They run at 8 frames a second, so that times are exact in binary.
namespace varesk::skeletal {

inline constexpr double DEGREE = std::numbers::pi / 180;
inline constexpr double FRAME = 0.125;

inline pugi::xml_document documentOf(const std::string& text) {
    pugi::xml_document document;
    if (!document.load_string(text.c_str())) throw platform::Error("Malformed: {}", text);
    return document;
}

inline std::shared_ptr<SkeletonData> skeletonOf(std::string_view armatures, std::string_view animations = {}) {
    // The animations come first to show that the order in the file does not matter.
    const auto text = fmt::format("<s name='s' frameRate='8'><animations>{}</animations><armatures>{}</armatures></s>",
                                  animations, armatures);
    return XMLDataParser::parseSkeletonData(documentOf(text).document_element());
}

/// An atlas named "s", with these regions on some image.
inline std::shared_ptr<BitmapTextureAtlas> atlasOf(std::string_view regions) {
    support::loadFixtureRigs();
    auto atlas = std::make_shared<BitmapTextureAtlas>("img/ui_output/texture.png", "img/ui_output/texture.xml");
    atlas->parseData(documentOf(fmt::format("<t name='s' width='9' height='9'>{}</t>", regions)).document_element());
    return atlas;
}

/// Registers the skeleton with the regions "w1", "w2" and "w3", as wide as their numbers, and builds its armature "A".
inline ArmaturePtr armatureOf(std::string_view armatures, std::string_view animations = {}) {
    std::string regions;
    for (const int width : {1, 2, 3})
        regions += fmt::format("<r name='w{0}' x='0' y='0' width='{0}' height='1'/>", width);
    auto& factory = ArmatureManager::get_instance();
    factory.addTextureAtlas(atlasOf(regions));
    factory.addSkeletonData(skeletonOf(armatures, animations));
    return factory.requireArmature("A");
}

/// The widths of the displays in the armature's container, from back to front.
inline std::vector<double> shownWidths(const Armature& armature) {
    std::vector<double> widths;
    for (const auto& child : armature.get_display()->get_children()) widths.push_back(child->getContentBounds().width);
    return widths;
}

}  // namespace varesk::skeletal
