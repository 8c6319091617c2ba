/*
 * Builds the leaf objects of a symbol, each from the attributes of one XML element. Position, name
 * and other common properties are left to the caller. Failed look-ups of pictures and fonts are
 * reported against the element that asked for them.
 */
#include "platform/assets/SymbolElements.h"

#include "platform/assets/Assets.h"
#include "platform/assets/Fonts.h"
#include "platform/core/Error.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Graphics.h"
#include "platform/display/TextField.h"

namespace platform {
namespace {

/// Runs a look-up, and blames the element when it fails.
template <class LookUp>
auto lookUp(const XmlElement& element, LookUp find, const std::string& name) {
    try {
        return find(name);
    } catch (const Error& error) {
        // Only an `Error` is turned into the element's own; other exceptions pass through as they
        // are.
        element.fail(error.what());
    }
}

// One number serves all four sides; four are left, top, right and bottom. A slice of 10 on a 100
// by 40 region leaves a middle of 80 by 20 at (10, 10).
Rectangle sliceGrid(const XmlElement& element, const Rectangle& region) {
    const auto border =
        element.words("slice").size() == 1 ? std::vector(4, element.number("slice")) : element.numbers("slice", 4);
    const Rectangle grid{border[0], border[1], region.width - border[0] - border[2],
                         region.height - border[1] - border[3]};
    if (grid.isEmpty()) element.fail("the slice's borders leave no middle");
    return grid;
}

}  // namespace

DisplayObjectPtr buildImage(const XmlElement& element) {
    auto bitmap = std::make_shared<Bitmap>(lookUp(element, Assets::getBitmapData, element.text("src")));
    if (element.has("region")) {
        const auto area = element.numbers("region", 4);
        bitmap->set_region(Rectangle{area[0], area[1], area[2], area[3]});
    }
    const Rectangle region = bitmap->get_region();
    const auto width = element.optionalNumber("width"), height = element.optionalNumber("height");
    // A single given side sets the scale for both: a 200 by 100 region with width 50 has scale
    // 0.25 and becomes 50 by 25. If both are given, each is used as it is and the picture may be
    // stretched.
    double scale = width ? *width / region.width : height.value_or(region.height) / region.height;
    if (element.has("slice")) {
        bitmap->set_scale9Grid(sliceGrid(element, region));
        // A sliced picture is not scaled in proportion. Given only width 300, a 200 by 100 region
        // becomes 300 by 100.
        scale = 1;
    }
    const Point size{width.value_or(region.width * scale), height.value_or(region.height * scale)};
    bitmap->setSize(size.x, size.y);
    if (element.has("anchor")) {
        const auto anchor = element.numbers("anchor", 2);
        // The anchor is a fraction of the final size, so it must come after the sizing: 0.5 and
        // 0.5 on 50 by 25 give the pivot (25, 12.5).
        bitmap->set_pivot({anchor[0] * size.x, anchor[1] * size.y});
    }
    return bitmap;
}

DisplayObjectPtr buildText(const XmlElement& element) {
    TextFormat format;
    // Looking the font up here makes an unknown name fail while the element is at hand to blame.
    // The format keeps the family name, even if the element gave an id.
    format.font = lookUp(element, Fonts::getFont, element.text("font", ""))->fontName;
    format.size = element.number("size", format.size);
    format.color = element.color("color", format.color);
    // The results are cast straight to the enums, so these lists of words must keep the order of
    // the enumerators.
    format.align = static_cast<TextAlign>(element.choice("align", {"left", "center", "right"}));
    format.verticalAlign = static_cast<VerticalAlign>(element.choice("valign", {"top", "middle", "bottom"}));
    format.leading = element.number("leading", 0);
    // Stays unset when the attribute is missing, which is not the same as a width of 0.
    format.outlineWidth = element.optionalNumber("outline");
    if (element.has("outlineColor")) format.outlineColor = element.color("outlineColor");

    auto field = std::make_shared<TextField>(element.text("text", ""), format);
    field->setSize(element.optionalNumber("width"), element.optionalNumber("height"));
    field->set_wordWrap(element.flag("wrap", false));
    field->set_shrinkToFit(element.flag("shrink", true));
    return field;
}

// Makes a shape that is filled but fully transparent. A radius takes precedence over width and
// height; the circle is centred on the origin, while the rectangle starts there.
DisplayObjectPtr buildArea(const XmlElement& element) {
    auto area = std::make_shared<MovieClip>();
    Graphics& graphics = area->get_graphics();
    graphics.beginFill(0);
    if (element.has("radius")) {
        graphics.drawCircle(0, 0, element.number("radius"));
    } else {
        graphics.drawRect(0, 0, element.number("width"), element.number("height"));
    }
    graphics.endFill();
    area->set_alpha(0);
    return area;
}

}  // namespace platform
