/*
 * Supplies stateless vector arithmetic, comparisons and rotation on points passed by value, so the
 * arguments are left unchanged. Lengths, distances and angles build on each other, and the turn
 * about a centre combines them: it takes the offset's length and direction, adds to the direction
 * and converts back.
 */
#pragma once

#include <cmath>

#include "platform/core/Geometry.h"

namespace varesk {

/// Arithmetic on points. Nothing here guards against a zero length or divisor.
struct PointUtils {
    using Point = platform::Point;

    static double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
    static double cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
    static double lengthSqr(Point a) { return dot(a, a); }
    static double length(Point a) { return a.get_length(); }
    static double distanceSqr(Point a, Point b) { return lengthSqr(a - b); }
    static double distance(Point a, Point b) { return length(a - b); }
    static double angle(Point a) { return std::atan2(a.y, a.x); }
    // The plain difference is not wrapped: directions of 3 and -3 radians give 6.
    static double angleBetween(Point a, Point b) { return angle(a) - angle(b); }

    static bool equals(Point a, Point b) { return a == b; }
    // Each axis is compared on its own, so the tolerance spans a square, its edge included.
    static bool nearEquals(Point a, Point b, double tolerance = 0) { return lte(abs(a - b), {tolerance, tolerance}); }
    // Both coordinates must pass, so (1, 5) and (2, 3) are neither greater nor less than each
    // other.
    static bool gt(Point a, Point b) { return a.x > b.x && a.y > b.y; }
    static bool gte(Point a, Point b) { return a.x >= b.x && a.y >= b.y; }
    static bool lt(Point a, Point b) { return gt(b, a); }
    static bool lte(Point a, Point b) { return gte(b, a); }

    static Point polar(double radius, double radians) { return Point{std::cos(radians), std::sin(radians)} * radius; }
    static Point add(Point a, Point b) { return a + b; }
    static Point sub(Point a, Point b) { return a - b; }
    static Point mul(Point a, double factor) { return a * factor; }
    static Point div(Point a, double divisor) { return {a.x / divisor, a.y / divisor}; }
    static Point abs(Point a) { return {std::abs(a.x), std::abs(a.y)}; }
    static Point opposite(Point a) { return a * -1; }
    static Point perpendicular(Point a) { return {-a.y, a.x}; }
    static Point normalize(Point a, double size = 1) { return a * (size / length(a)); }
    // A share of 0 gives a, 1 gives b, and values outside that range carry on along the line.
    static Point interpolate(Point a, Point b, double share) { return a + (b - a) * share; }
    /// Turns the point about the centre.
    static Point pivot(Point point, Point centre, double radians) {
        return centre + polar(distance(point, centre), angle(point - centre) + radians);
    }
    /// b, scaled by the cosine of the angle between the two.
    static Point project(Point a, Point b) { return b * (dot(a, b) / (length(a) * length(b))); }
};

}  // namespace varesk
