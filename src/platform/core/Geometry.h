#pragma once

#include <cmath>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;

    double get_length() const { return std::hypot(x, y); }
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

/// An upright rectangle; it holds its top and left edges but not the other two.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double get_right() const { return x + width; }
    double get_bottom() const { return y + height; }
    Point get_topLeft() const { return {x, y}; }
    Point get_center() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return !(width > 0 && height > 0); }
    bool contains(Point point) const {
        return point.x >= x && point.x < get_right() && point.y >= y && point.y < get_bottom();
    }
    bool intersects(const Rectangle& other) const { return !intersection(other).isEmpty(); }
    Rectangle intersection(const Rectangle& other) const;
    /// The smallest rectangle around both; an empty one does not count.
    Rectangle united(const Rectangle& other) const;
    bool operator==(const Rectangle&) const = default;
};

/// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty. Each changing operation is applied after what the
/// matrix already does.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    Point transformPoint(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright bounds of the transformed rectangle.
    Rectangle transformBounds(const Rectangle& rectangle) const;
    /// This transform followed by the outer one: a child's matrix `then` its parent's.
    Matrix then(const Matrix& outer) const {
        return {a * outer.a + b * outer.c,
                a * outer.b + b * outer.d,
                c * outer.a + d * outer.c,
                c * outer.b + d * outer.d,
                tx * outer.a + ty * outer.c + outer.tx,
                tx * outer.b + ty * outer.d + outer.ty};
    }
    /// A matrix that flattens the plane has no inverse; it gives one that maps everything to the origin.
    Matrix inverted() const;

    Matrix& translate(double dx, double dy) { return *this = then({1, 0, 0, 1, dx, dy}); }
    Matrix& scale(double sx, double sy) { return *this = then({sx, 0, 0, sy, 0, 0}); }
    Matrix& rotate(double radians);
    bool operator==(const Matrix&) const = default;
};

}  // namespace platform
