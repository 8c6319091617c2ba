#pragma once

#include <cmath>
#include <string>

namespace graph {

/// A place on the hex grid in cube coordinates, whose components sum to 0.
struct CubicCoordinate {
    double x = 0;
    double y = 0;
    double z = 0;

    /// The number of hex steps between two places.
    static double distanceTo(const CubicCoordinate& a, const CubicCoordinate& b) {
        return (std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z)) / 2;
    }

    CubicCoordinate add(const CubicCoordinate& other) const { return {x + other.x, y + other.y, z + other.z}; }
    CubicCoordinate subtract(const CubicCoordinate& other) const { return {x - other.x, y - other.y, z - other.z}; }
    /// Each rotation is a turn of 60 degrees about the origin.
    CubicCoordinate rotateRight() const { return {-z, -x, -y}; }
    CubicCoordinate rotateLeft() const { return {-y, -z, -x}; }
    bool equals(const CubicCoordinate& other) const { return *this == other; }
    bool operator==(const CubicCoordinate&) const = default;
    std::string toString() const;
};

}  // namespace graph
