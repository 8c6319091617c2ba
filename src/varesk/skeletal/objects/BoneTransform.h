#pragma once

#include <string>

namespace varesk::skeletal {

/// A bone's pose, or the difference between two. Pixels and radians; equal skews are a plain rotation.
struct BoneTransform {
    double x = 0, y = 0;
    double skewX = 0, skewY = 0;
    double scaleX = 0, scaleY = 0;
    double pivotX = 0, pivotY = 0;
    int z = 0;

    double getRotation() const { return skewX; }
    void setRotation(double angle) { skewX = skewY = angle; }
    std::string toString() const;
    bool operator==(const BoneTransform&) const = default;
};

}  // namespace varesk::skeletal
