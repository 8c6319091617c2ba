#pragma once

#include <string>

namespace varesk {

/// A 2D vector. The operations that end in `Equals` change it and can be chained; the others give a new one.
struct Vector2D {
    static const Vector2D UNITY_X;
    static const Vector2D UNITY_Y;

    double x = 0;
    double y = 0;

    void setTo(double newX, double newY) { *this = {newX, newY}; }
    void copy(Vector2D other) { *this = other; }

    Vector2D plus(Vector2D other) const { return {x + other.x, y + other.y}; }
    Vector2D minus(Vector2D other) const { return {x - other.x, y - other.y}; }
    Vector2D mult(double factor) const { return {x * factor, y * factor}; }
    Vector2D times(Vector2D other) const { return {x * other.x, y * other.y}; }
    /// The zero vector stays zero.
    Vector2D normalize() const { return Vector2D(*this).divEquals(magnitude()); }

    Vector2D& plusEquals(Vector2D other) { return *this = plus(other); }
    Vector2D& minusEquals(Vector2D other) { return *this = minus(other); }
    Vector2D& multEquals(double factor) { return *this = mult(factor); }
    Vector2D& divEquals(double divisor);
    Vector2D& normalizeEquals() { return *this = normalize(); }
    /// Takes radians, whatever the name says.
    Vector2D& rotateDegreesEquals(double radians);

    double magnitude() const;
    double dot(Vector2D other) const { return x * other.x + y * other.y; }
    double cross(Vector2D other) const { return x * other.y - y * other.x; }
    double distance(Vector2D other) const { return minus(other).magnitude(); }
    double radiansWithPositiveX() const;
    double degreesWithPositiveX() const { return degreesWith(UNITY_X); }
    double degreesWith(Vector2D other) const;
    std::string toString() const;
};

inline constexpr Vector2D Vector2D::UNITY_X{1, 0};
inline constexpr Vector2D Vector2D::UNITY_Y{0, 1};

}  // namespace varesk
