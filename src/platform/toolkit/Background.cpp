/*
 * Paints a style behind a sprite's content in two parts: an outline with fill and border in the
 * sprite's own graphics, and a picture as its lowest child. Each `draw` redoes both for the given
 * style and size. The shape flag and the picture pointer remember what the last call left, so that
 * what the new style lacks is taken away.
 */
#include "platform/toolkit/Background.h"

#include <algorithm>

#include "platform/assets/Assets.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "platform/toolkit/style/Style.h"

namespace platform::toolkit {

namespace {

// An unset color and an explicit NO_COLOR both come out empty, so callers have one case to test.
std::optional<std::uint32_t> visibleColor(std::optional<int> color) {
    if (color.value_or(Style::NO_COLOR) == Style::NO_COLOR) return std::nullopt;
    return static_cast<std::uint32_t>(*color);
}

void traceOutline(Graphics& graphics, const Style& style, const Rectangle& box) {
    // A corner takes at most half of either side, or neighbouring curves would overlap: a wanted 8
    // in a box of 20 by 10 becomes 5. An unset or negative radius gives 0.
    const auto radius = [&box](std::optional<double> wanted) {
        return std::max(0.0, std::min({wanted.value_or(0), box.width / 2, box.height / 2}));
    };
    const double topLeft = radius(style.cornerRadiusTopLeft), topRight = radius(style.cornerRadiusTopRight);
    const double bottomLeft = radius(style.cornerRadiusBottomLeft), bottomRight = radius(style.cornerRadiusBottomRight);
    if (topLeft + topRight + bottomLeft + bottomRight == 0) {
        return graphics.drawRect(box.x, box.y, box.width, box.height);
    }
    // Runs clockwise from the top edge. Each curve is drawn towards the box's true corner, and one
    // of radius 0 shrinks to a point.
    const double right = box.get_right(), bottom = box.get_bottom();
    graphics.moveTo(box.x + topLeft, box.y);
    graphics.lineTo(right - topRight, box.y);
    graphics.curveTo(right, box.y, right, box.y + topRight);
    graphics.lineTo(right, bottom - bottomRight);
    graphics.curveTo(right, bottom, right - bottomRight, bottom);
    graphics.lineTo(box.x + bottomLeft, bottom);
    graphics.curveTo(box.x, bottom, box.x, bottom - bottomLeft);
    graphics.lineTo(box.x, box.y + topLeft);
    graphics.curveTo(box.x, box.y, box.x + topLeft, box.y);
}

}  // namespace

void Background::draw(const Style& style, Point size, bool solid) {
    drawShape(style, size, solid);
    drawPicture(style, size);
}

void Background::drawShape(const Style& style, Point size, bool solid) {
    const auto fill = visibleColor(style.backgroundColor);
    const auto border = visibleColor(style.borderColor);
    if (_hasShape) _owner.get_graphics().clear();
    // Tells the next call whether there is a shape to clear, so a sprite that has none is not
    // asked for its graphics.
    _hasShape = (fill || border || solid) && size.x > 0 && size.y > 0;
    if (!_hasShape) return;

    Graphics& graphics = _owner.get_graphics();
    // Without a fill color the area is still filled, at alpha 0, which is what a `solid`
    // background with nothing to show consists of.
    const double alpha = fill ? style.backgroundAlpha.value_or(1) : 0;
    if (const auto end = visibleColor(style.backgroundColorGradientEnd); fill && end) {
        const Point to = style.gradientType == GradientType::HORIZONTAL ? Point{size.x, 0} : Point{0, size.y};
        graphics.beginLinearGradientFill({}, to, {{0, *fill, alpha}, {1, *end, alpha}});
    } else {
        graphics.beginFill(fill.value_or(0), alpha);
    }
    const double line = border ? std::min({style.borderSize.value_or(1), size.x, size.y}) : 0;
    graphics.lineStyle(line, border.value_or(0));
    // The stroke lies half on each side of its path, so the path moves inwards by half the line.
    // For a size of 100 by 40 and a line of 4, the box is 2, 2, 96, 36 and the border ends at the
    // edge.
    traceOutline(graphics, style, {line / 2, line / 2, size.x - line, size.y - line});
    graphics.endFill();
}

void Background::drawPicture(const Style& style, Point size) {
    if (!style.backgroundImage || style.backgroundImage->empty()) {
        // The member is emptied first, while the returned pointer keeps the picture alive until it
        // has left its parent.
        if (_picture) std::exchange(_picture, nullptr)->removeFromParent();
        return;
    }
    if (!_picture) {
        _picture = std::make_shared<Bitmap>();
        _owner.addChildAt(_picture, 0);
    }
    _picture->set_bitmapData(Assets::getBitmapData(*style.backgroundImage));
    _picture->set_region(style.backgroundImageRect);
    _picture->set_scale9Grid(style.backgroundImageScale9);
    _picture->setSize(size.x, size.y);
}

}  // namespace platform::toolkit
