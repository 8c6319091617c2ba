/*
 * Builds overlaps and unions by comparing edges, then turns the edges back into a position and a
 * size. Rectangles that lie apart therefore come out with a negative width or height, which
 * isEmpty() recognises. The matrix functions work on the six coefficients directly, and rotate()
 * goes through then().
 */
#include "platform/core/Geometry.h"

#include <algorithm>

namespace platform {
namespace {

Rectangle fromEdges(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
}

}  // namespace

Rectangle Rectangle::intersection(const Rectangle& other) const {
    const Rectangle shared =
        fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(get_right(), other.get_right()),
                  std::min(get_bottom(), other.get_bottom()));
    // Spans of 0 to 10 and 15 to 20 give a width of 10 - 15 = -5. Such a result becomes the zero
    // rectangle, so no negative size reaches the caller.
    return shared.isEmpty() ? Rectangle{} : shared;
}

Rectangle Rectangle::united(const Rectangle& other) const {
    if (other.isEmpty()) return *this;
    if (isEmpty()) return other;
    return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(get_right(), other.get_right()),
                     std::max(get_bottom(), other.get_bottom()));
}

Rectangle Matrix::transformBounds(const Rectangle& rectangle) const {
    const Point corner = transformPoint(rectangle.get_topLeft());
    const Point across{a * rectangle.width, b * rectangle.width};
    const Point down{c * rectangle.height, d * rectangle.height};
    // A negative edge component pulls the minimum corner back. For a quarter turn (a 0, b 1, c -1,
    // d 0) of a 4 by 2 rectangle at the origin, across is (0, 4) and down is (-2, 0), which gives
    // x -2, y 0, width 2, height 4.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::inverted() const {
    const double determinant = a * d - b * c;
    if (determinant == 0) return {0, 0, 0, 0, 0, 0};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

Matrix& Matrix::rotate(double radians) {
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return *this = then({cosine, sine, -sine, cosine, 0, 0});
}

}  // namespace platform
