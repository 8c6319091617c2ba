/*
 * Replays the recorded figures as cairo paths, to draw them into a canvas or to test whether a
 * point hits them. Both uses share `tracePath`, so a hit follows the same outline and line width
 * as the drawing. `paint` decides how the drawing reaches a painter: upright plain rectangles go
 * to it one by one, anything else as a whole artwork.
 */
#include <algorithm>

#include "platform/display/Graphics.h"
#include "platform/display/Painter.h"
#include "platform/render/Canvas.h"

namespace platform {

void Graphics::tracePath(Canvas& canvas, const Figure& figure) {
    cairo_t* cairo = canvas.get_context();
    // Drops what the figure before left behind, as a fill without a line keeps its path.
    cairo_new_path(cairo);
    for (const auto& [kind, first, second, end] : figure.segments) {
        switch (kind) {
            case Segment::Kind::MOVE: cairo_move_to(cairo, end.x, end.y); break;
            case Segment::Kind::LINE: cairo_line_to(cairo, end.x, end.y); break;
            case Segment::Kind::CURVE: cairo_curve_to(cairo, first.x, first.y, second.x, second.y, end.x, end.y); break;
            // Cairo goes back to the start of the outline by itself; the segment's `end` only
            // served to place the pen.
            case Segment::Kind::CLOSE: cairo_close_path(cairo); break;
        }
    }
    if (!figure.line) return;
    cairo_set_line_width(cairo, figure.line->thickness);
    cairo_set_line_cap(cairo, figure.line->roundCaps ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    // Mitred joins keep a rectangle's corners sharp, and they reach no further than the half
    // thickness that `add` allows for on each axis.
    cairo_set_line_join(cairo, figure.rectangle ? CAIRO_LINE_JOIN_MITER : CAIRO_LINE_JOIN_ROUND);
}

void Graphics::setSource(Canvas& canvas, const Fill& fill) {
    if (fill.kind == Fill::Kind::SOLID) return canvas.setColor(fill.solid.color, fill.solid.alpha);

    const Point from = fill.from, to = fill.to;
    // Both circles of a radial gradient share the centre, the inner one with radius 0. From (50,
    // 50) to (80, 50), the outer radius is 30.
    const CairoPattern gradient(
        fill.kind == Fill::Kind::LINEAR
            ? cairo_pattern_create_linear(from.x, from.y, to.x, to.y)
            : cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, (to - from).get_length()));
    for (const GradientStop& stop : fill.stops) {
        const ColorTransform color = ColorTransform::tint(stop.color);
        cairo_pattern_add_color_stop_rgba(gradient.get(), stop.offset, color.redMultiplier, color.greenMultiplier,
                                          color.blueMultiplier, stop.alpha);
    }
    // Cairo takes its own reference to the pattern, so the source outlives `gradient`.
    cairo_set_source(canvas.get_context(), gradient.get());
}

void Graphics::rasterise(Canvas& canvas) const {
    for (const Figure& figure : _figures) {
        tracePath(canvas, figure);
        if (figure.fill) {
            setSource(canvas, *figure.fill);
            // Keeps the path for the stroke, which comes second so that the inner half of the line
            // lies over the fill.
            cairo_fill_preserve(canvas.get_context());
        }
        if (figure.line) {
            canvas.setColor(figure.line->color, figure.line->alpha);
            cairo_stroke(canvas.get_context());
        }
    }
}

bool Graphics::covers(Point point) const {
    // Spares points outside the bounds the tracing of every figure.
    if (!_bounds || !_bounds->contains(point)) return false;
    return std::ranges::any_of(_figures, [point](const Figure& figure) {
        if (figure.fill && figure.rectangle && figure.rectangle->contains(point)) return true;
        // A canvas without pixels will do, as cairo's hit tests look at the path and not at the
        // surface. Alpha is not asked either, so a fully transparent fill still catches the point.
        Canvas canvas({}, 0, 0);
        tracePath(canvas, figure);
        return (figure.fill && cairo_in_fill(canvas.get_context(), point.x, point.y)) ||
               (figure.line && cairo_in_stroke(canvas.get_context(), point.x, point.y));
    });
}

// Also true without any figures, but `paint` has returned by then for lack of bounds.
bool Graphics::isPlainRectangles() const {
    return std::ranges::all_of(_figures, [](const Figure& figure) {
        return figure.rectangle && !figure.line && figure.fill && figure.fill->kind == Fill::Kind::SOLID;
    });
}

void Graphics::paint(Painter& painter, const PaintState& state) const {
    if (!_bounds) return;
    // Backdrops and touch areas are large, and upright ones need neither a texture nor smooth edges.
    if (state.matrix.b != 0 || state.matrix.c != 0 || !isPlainRectangles()) return painter.drawArtwork(*this, state);
    for (const Figure& figure : _figures) {
        // `isPlainRectangles` has established that each figure has a rectangle and a solid fill,
        // so both are read unchecked.
        painter.fillRect(*figure.rectangle, figure.fill->solid.color, figure.fill->solid.alpha, state);
    }
}

}  // namespace platform
