/*
 * Turns drawing calls into a list of figures, each a run of segments with its own copy of the fill
 * and line that were in force when it began. The shapes all end up in `add`, which opens a figure
 * if none is open, widens the bounds, moves the pen and reports the change. A change of fill or
 * line only marks the figure as closed; the next segment then opens another at the pen. Round
 * shapes reach `add` through `arcTo`, which expects the pen to stand where the arc starts.
 */
#include "platform/display/Graphics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Numbers.h"

namespace platform {
namespace {

constexpr double QUARTER_TURN = std::numbers::pi / 2;

// Angle 0 is the rightmost point; as y grows downwards, growing angles run clockwise.
Point onEllipse(Point centre, Point radii, double radians) {
    return {centre.x + radii.x * std::cos(radians), centre.y + radii.y * std::sin(radians)};
}

// Empty bounds begin as a rectangle without size at the point: (10, 20) with margin 2 gives x 8, y
// 18, width 4, height 4.
void grow(std::optional<Rectangle>& bounds, Point point, double margin) {
    const Rectangle now = bounds.value_or(Rectangle{point.x, point.y, 0, 0});
    const double left = std::min(now.x, point.x - margin), top = std::min(now.y, point.y - margin);
    bounds = Rectangle{left, top, std::max(now.get_right(), point.x + margin) - left,
                       std::max(now.get_bottom(), point.y + margin) - top};
}

}  // namespace

void Graphics::clear() {
    _figures.clear();
    _fill.reset();
    _line.reset();
    _bounds.reset();
    _pen = {};
    _figureOpen = false;
    changed();
}

void Graphics::startFill(Fill fill) {
    // Has to come first, as it closes the outline in progress under the old fill.
    endFill();
    _fill = std::move(fill);
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
    startFill({.solid = {0, color, alpha}});
}

void Graphics::beginLinearGradientFill(Point from, Point to, std::vector<GradientStop> stops) {
    startFill({Fill::Kind::LINEAR, {}, from, to, std::move(stops)});
}

void Graphics::beginRadialGradientFill(Point centre, double radius, std::vector<GradientStop> stops) {
    // The radius is kept as a second point to the right of the centre; `setSource` measures the
    // distance between them.
    startFill({Fill::Kind::RADIAL, {}, centre, centre + Point{radius, 0}, std::move(stops)});
}

void Graphics::endFill() {
    // An open figure has at least one segment, so both `back()` calls find something. The closing
    // segment matters to the line, since cairo fills an open outline as if it were closed but
    // strokes only what is there. An outline that ends in CLOSE gets no second one, which also
    // lets a lone `drawRect` keep its `rectangle`.
    if (_figureOpen && _fill && _figures.back().segments.back().kind != Segment::Kind::CLOSE) {
        add({Segment::Kind::CLOSE, {}, {}, _pen});
    }
    _fill.reset();
    _figureOpen = false;
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha, bool roundCaps) {
    _line = thickness > 0 ? std::optional(Line{thickness, alpha, color, roundCaps}) : std::nullopt;
    // A figure has one line only, so a change in the middle of an outline splits it, and the rest
    // starts at the pen under the same fill.
    _figureOpen = false;
}

void Graphics::add(const Segment& segment) {
    if (!_figureOpen) {
        _figures.push_back({_fill, _line});
        _figureOpen = true;
        // Each figure is traced as a new path. Without a starting point cairo would take the first
        // line as a mere move and lose it.
        if (segment.kind != Segment::Kind::MOVE)
            _figures.back().segments.push_back({Segment::Kind::MOVE, {}, {}, _pen});
    }
    _figures.back().segments.push_back(segment);
    // Whatever is added makes the figure more than one rectangle; `drawRect` sets the mark after
    // its last segment.
    _figures.back().rectangle.reset();

    // A move paints nothing, so its point counts only once a segment leads away from it, as the
    // `_pen` of that segment.
    if (segment.kind != Segment::Kind::MOVE && (_fill || _line)) {
        const double margin = _line ? _line->thickness / 2 : 0;
        grow(_bounds, _pen, margin);
        grow(_bounds, segment.end, margin);
        if (segment.kind == Segment::Kind::CURVE) {
            // A curve stays within the hull of its ends and control points, so the bounds may be
            // too large for it but not too small.
            grow(_bounds, segment.control1, margin);
            grow(_bounds, segment.control2, margin);
        }
    }
    _pen = segment.end;
    changed();
}

void Graphics::moveTo(double x, double y) {
    add({Segment::Kind::MOVE, {}, {}, {x, y}});
}

void Graphics::lineTo(double x, double y) {
    add({Segment::Kind::LINE, {}, {}, {x, y}});
}

void Graphics::curveTo(double controlX, double controlY, double x, double y) {
    const Point control{controlX, controlY}, end{x, y};
    // Raises a quadratic curve to the same cubic one: from (0, 0) by control (30, 60) to (60, 0),
    // the controls become (20, 40) and (40, 40).
    add({Segment::Kind::CURVE, _pen + (control - _pen) * (2.0 / 3), end + (control - end) * (2.0 / 3), end});
}

void Graphics::cubicCurveTo(double x1, double y1, double x2, double y2, double x, double y) {
    add({Segment::Kind::CURVE, {x1, y1}, {x2, y2}, {x, y}});
}

void Graphics::drawRect(double x, double y, double width, double height) {
    // Read before `moveTo`, which opens a figure. A second rectangle under the same fill joins the
    // first one's figure, which then has no `rectangle`.
    const bool alone = !_figureOpen;
    moveTo(x, y);
    lineTo(x + width, y);
    lineTo(x + width, y + height);
    lineTo(x, y + height);
    add({Segment::Kind::CLOSE, {}, {}, {x, y}});
    if (alone) _figures.back().rectangle = Rectangle{x, y, width, height};
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double radius) {
    radius = std::min({radius, width / 2, height / 2});
    // Written as a negation so that a radius that is not a number also gives a plain rectangle.
    if (!(radius > 0)) return drawRect(x, y, width, height);

    const double left = x + radius, top = y + radius, right = x + width - radius, bottom = y + height - radius;
    const Point radii{radius, radius};
    moveTo(left, y);
    double angle = -QUARTER_TURN;
    // Clockwise from the top right corner, each pass draws the straight edge up to a corner and
    // then the corner. For 100 by 60 at the origin with radius 10, the first goes from (10, 0) to
    // (90, 0) and bends to (100, 10).
    for (const Point centre : {Point{right, top}, Point{right, bottom}, Point{left, bottom}, Point{left, top}}) {
        add({Segment::Kind::LINE, {}, {}, onEllipse(centre, radii, angle)});
        arcTo(centre, radii, angle, QUARTER_TURN);
        angle += QUARTER_TURN;
    }
    add({Segment::Kind::CLOSE, {}, {}, {left, y}});
}

void Graphics::drawCircle(double centreX, double centreY, double radius) {
    drawEllipse(centreX - radius, centreY - radius, 2 * radius, 2 * radius);
}

void Graphics::drawEllipse(double x, double y, double width, double height) {
    moveTo(x + width, y + height / 2);
    arcTo({x + width / 2, y + height / 2}, {width / 2, height / 2}, 0, 4 * QUARTER_TURN);
    add({Segment::Kind::CLOSE, {}, {}, _pen});
}

void Graphics::drawArc(double centreX, double centreY, double radius, double startDegrees, double sweepDegrees) {
    const Point centre{centreX, centreY}, radii{radius, radius};
    const double start = (startDegrees / 90 - 1) * QUARTER_TURN;
    // With a fill the outline starts at the centre, so closing it gives a slice; without one, only
    // the arc is drawn.
    if (_fill) moveTo(centreX, centreY);
    add({_fill ? Segment::Kind::LINE : Segment::Kind::MOVE, {}, {}, onEllipse(centre, radii, start)});
    arcTo(centre, radii, start, std::clamp(sweepDegrees, -360.0, 360.0) / 90 * QUARTER_TURN);
}

// Splits the sweep into equal pieces of at most a quarter turn: 100 degrees become two of 50, and
// a sweep of 0 adds nothing. The tiny amount taken off keeps a rounding error from adding a piece
// to an exact quarter.
void Graphics::arcTo(Point centre, Point radii, double startRadians, double sweepRadians) {
    // A cubic curve follows up to a quarter of a circle closely enough.
    const int pieces = toInt(std::ceil(std::abs(sweepRadians) / QUARTER_TURN - 1e-9));
    for (int piece = 0; piece < pieces; ++piece) {
        const double step = sweepRadians / pieces, from = startRadians + piece * step, to = from + step;
        // The handle length that makes a cubic follow the arc, about 0.552 of the radius for a
        // quarter turn. A negative sweep makes it negative, which turns the handles round.
        const Point handles = radii * (4.0 / 3 * std::tan(step / 4));
        const Point end = onEllipse(centre, radii, to);
        // Both handles lie along the tangents, a quarter turn from the radius. From (100, 0) to
        // (0, 100) around the origin, the controls are about (100, 55.2) and (55.2, 100).
        add({Segment::Kind::CURVE, onEllipse(_pen, handles, from + QUARTER_TURN),
             onEllipse(end, handles, to - QUARTER_TURN), end});
    }
}

std::optional<Rectangle> Graphics::get_inkBounds() const {
    return _bounds;
}

}  // namespace platform
