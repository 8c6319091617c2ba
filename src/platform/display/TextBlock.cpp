/*
 * Places laid-out text in its box and draws it as filled letters, with an outline where one
 * applies. The layout is built from the request on first need and kept until a changed field drops
 * it, so measuring and drawing share one result. The alignment helpers turn the slack between box
 * and text into offsets, which both the ink bounds and the traced letters use.
 */
#include "platform/display/TextBlock.h"

#include <algorithm>
#include <cmath>

#include "platform/display/ColorTransform.h"
#include "platform/render/Canvas.h"

namespace platform {
namespace {

/// How far, in ems, swashes and accents may reach beyond the lines.
constexpr double OVERHANG = 0.25;

bool isLight(std::uint32_t rgb) {
    const ColorTransform color = ColorTransform::tint(rgb);
    // Weighs the channels by how bright they look: multipliers 0, 1, 0 give 0.59 and count as
    // light, while 1, 0, 0 give 0.3 and do not.
    return 0.3 * color.redMultiplier + 0.59 * color.greenMultiplier + 0.11 * color.blueMultiplier > 0.45;
}

}  // namespace

const TextLayout& TextBlock::get_layout() const {
    if (!_layout) _layout.emplace(_request);
    return *_layout;
}

Rectangle TextBlock::get_box() const {
    // A size that was set wins over the measured one, so with both set no layout is needed.
    return {0, 0, _request.width ? *_request.width : get_layout().width,
            _request.height ? *_request.height : get_layout().height};
}

double TextBlock::leftOf(double width) const {
    // Text 60 wide in a box of 100 starts at 0, 20 or 40. Wider text makes the slack negative, and
    // centred text then sticks out equally on both sides.
    const double slack = get_box().width - width;
    const TextAlign align = _request.format.align;
    return align == TextAlign::LEFT ? 0 : align == TextAlign::CENTER ? slack / 2 : slack;
}

double TextBlock::get_top() const {
    const double slack = get_box().height - get_layout().height;
    const VerticalAlign align = _request.format.verticalAlign;
    // Text slightly too tall, but not marked as overflowing, is centred whatever its alignment: 24
    // in a box of 20 starts at -2.
    if (align == VerticalAlign::MIDDLE || (slack < 0 && !get_layout().overflows)) return slack / 2;
    return align == VerticalAlign::TOP ? 0 : slack;
}

double TextBlock::get_outlineWidth() const {
    const TextFormat& format = _request.format;
    const bool outlined = format.outlineColor || isLight(format.color);
    // An explicit width wins, even 0. Otherwise an outline colour or a light text colour brings
    // the font's own width, scaled by the size.
    return format.outlineWidth.value_or(outlined ? get_layout().font->outline * get_layout().size : 0);
}

std::optional<Rectangle> TextBlock::get_inkBounds() const {
    if (_request.text.empty()) return std::nullopt;
    const TextLayout& layout = get_layout();
    const double margin = get_outlineWidth() + OVERHANG * layout.size;
    return Rectangle{leftOf(layout.width) - margin, get_top() - margin, layout.width + 2 * margin,
                     layout.height + 2 * margin};
}

void TextBlock::traceLetters(Canvas& canvas) const {
    const TextLayout& layout = get_layout();
    const Typeface& typeface = *layout.font->typeface;
    const Matrix output = canvas.get_matrix();
    const bool upright = output.b == 0 && output.c == 0 && output.d > 0;

    // Small letters stay sharp when both their feet and their tops lie on whole output pixels.
    const double xHeight = typeface.get_xHeight() * layout.size * output.d;
    // An x-height of 5.5 pixels becomes 6 and one of 5.3 becomes 5, by stretching the height
    // alone; widths keep to the layout.
    const double emHeight = layout.size * (upright && xHeight > 4 ? std::floor(xHeight + 0.65) / xHeight : 1);

    // Centres the capitals in the line: with line height 1.2, capitals 0.7 and size 20, the
    // baseline lies at 19, leaving 5 above and 5 below.
    double baseline = get_top() + (layout.font->lineHeight + typeface.get_capHeight()) * layout.size / 2;
    for (const TextLayout::Line& line : layout.lines) {
        Point pen{leftOf(line.width * layout.emWidth + 2 * TextLayout::GUTTER) + TextLayout::GUTTER, baseline};
        // Rounds in output pixels and converts back: baseline 10.1 with scale 2 and offset 0.5
        // gives 20.7, then 21, then 10.25.
        if (upright) pen.y = (std::round(baseline * output.d + output.ty) - output.ty) / output.d;
        for (std::size_t index = line.begin; index < line.end; ++index) {
            const Glyph& glyph = layout.glyphs[index];
            typeface.trace(glyph, {layout.emWidth, 0, 0, emHeight, pen.x, pen.y}, canvas);
            pen.x += glyph.advance * layout.emWidth;
        }
        // Steps from the unrounded baseline, so rounding errors do not add up over the lines.
        baseline += layout.lineStep;
    }
}

void TextBlock::rasterise(Canvas& canvas) const {
    cairo_t* cairo = canvas.get_context();
    cairo_new_path(cairo);
    traceLetters(canvas);
    if (const double outline = get_outlineWidth(); outline > 0) {
        canvas.setColor(_request.format.outlineColor.value_or(get_layout().font->outlineColor));
        // A stroke lies half inside the letter, and the later fill covers that half, so twice the
        // width leaves the wanted outline.
        cairo_set_line_width(cairo, 2 * outline);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        // Keeps the path for the fill. All letters are stroked before any is filled, so no outline
        // cuts into a neighbour.
        cairo_stroke_preserve(cairo);
    }
    canvas.setColor(_request.format.color);
    cairo_fill(cairo);
}

}  // namespace platform
