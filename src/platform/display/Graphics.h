#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/display/Artwork.h"

namespace platform {

class Painter;
struct PaintState;

/// One colour of a gradient, at an offset from 0 to 1.
struct GradientStop {
    double offset = 0;
    std::uint32_t color = 0;
    double alpha = 1;
};

/// A vector drawing that grows with each call until `clear`. Colours are 0xRRGGBB.
class Graphics : public Artwork {
public:
    void clear();

    void beginFill(std::uint32_t color, double alpha = 1);
    void beginLinearGradientFill(Point from, Point to, std::vector<GradientStop> stops);
    void beginRadialGradientFill(Point centre, double radius, std::vector<GradientStop> stops);
    /// Closes the filled outline back to its first point.
    void endFill();
    /// The line of what is drawn from now on. A thickness of 0, the default, switches it off.
    void lineStyle(double thickness = 0, std::uint32_t color = 0, double alpha = 1, bool roundCaps = true);

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double x, double y);
    void cubicCurveTo(double x1, double y1, double x2, double y2, double x, double y);
    void drawRect(double x, double y, double width, double height);
    void drawRoundRect(double x, double y, double width, double height, double radius);
    void drawCircle(double centreX, double centreY, double radius);
    void drawEllipse(double x, double y, double width, double height);
    /// An open arc, clockwise; angles are degrees from twelve o'clock. With a fill, it is a slice of the disc.
    void drawArc(double centreX, double centreY, double radius, double startDegrees, double sweepDegrees);

    std::optional<Rectangle> get_inkBounds() const override;
    void rasterise(Canvas& canvas) const override;
    bool covers(Point point) const;
    void paint(Painter& painter, const PaintState& state) const;

private:
    struct Fill {
        enum class Kind { SOLID, LINEAR, RADIAL } kind = Kind::SOLID;
        GradientStop solid;
        Point from, to;  // A radial gradient reaches as far from `from` as `to` is.
        std::vector<GradientStop> stops;
    };
    struct Line {
        double thickness, alpha;
        std::uint32_t color;
        bool roundCaps;
    };
    struct Segment {
        enum class Kind { MOVE, LINE, CURVE, CLOSE } kind;
        Point control1, control2, end;
    };
    /// A run of segments under one fill and one line.
    struct Figure {
        std::optional<Fill> fill;
        std::optional<Line> line;
        std::vector<Segment> segments;
        std::optional<Rectangle> rectangle;  // Set while the segments are just one rectangle.
    };

    void startFill(Fill fill);
    void add(const Segment& segment);
    void arcTo(Point centre, Point radii, double startRadians, double sweepRadians);
    bool isPlainRectangles() const;
    static void tracePath(Canvas& canvas, const Figure& figure);
    static void setSource(Canvas& canvas, const Fill& fill);

    std::vector<Figure> _figures;
    std::optional<Fill> _fill;
    std::optional<Line> _line;
    std::optional<Rectangle> _bounds;
    Point _pen;
    bool _figureOpen = false;
};

}  // namespace platform
