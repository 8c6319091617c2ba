/*
 * Implements division, rotation, length, text and signed angles for the vector; both angle queries
 * go through one helper and differ in unit and in the choice of the second vector.
 */
#include "varesk/utils/Vector2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Numbers.h"

namespace varesk {
namespace {

double radiansBetween(Vector2D from, Vector2D to) {
    // Rounding can push the cosine of parallel vectors just past 1.
    const double angle = std::acos(std::clamp(from.normalize().dot(to.normalize()), -1.0, 1.0));
    // acos gives no direction, so the cross product adds the sign: (0, 1) against (1, 0) gives
    // +pi/2.
    return from.cross(to) > 0 ? -angle : angle;
}

}  // namespace

Vector2D& Vector2D::divEquals(double divisor) {
    if (divisor == 0) divisor = 0.0001;
    return *this = {x / divisor, y / divisor};
}

Vector2D& Vector2D::rotateDegreesEquals(double radians) {
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    // Both coordinates are computed from the old x and y before the assignment.
    return *this = {cosine * x - sine * y, cosine * y + sine * x};
}

double Vector2D::magnitude() const {
    return std::hypot(x, y);
}

double Vector2D::radiansWithPositiveX() const {
    return radiansBetween(*this, UNITY_X);
}

double Vector2D::degreesWith(Vector2D other) const {
    return radiansBetween(*this, other) * 180 / std::numbers::pi;
}

std::string Vector2D::toString() const {
    return platform::numberToString(x) + " : " + platform::numberToString(y);
}

}  // namespace varesk
