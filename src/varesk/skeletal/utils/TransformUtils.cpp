/*
 * Turns poses into matrices and blends poses and colours component by component. Both difference
 * functions reuse the blend with a factor of -1, so an offset added back with a factor of 1 gives
 * the target again, for angles up to whole turns. Angles are in radians.
 */
#include "varesk/skeletal/utils/TransformUtils.h"

#include <cmath>
#include <numbers>

namespace varesk::skeletal {
namespace {

constexpr double DOUBLE_PI = 2 * std::numbers::pi;

// fmod keeps the sign of its input and leaves less than a full turn either way, so one correction
// is enough to land between -pi and pi. For example, 1.5 pi becomes -0.5 pi.
double shorterWayRound(double angle) {
    angle = std::fmod(angle, DOUBLE_PI);
    if (angle > std::numbers::pi) return angle - DOUBLE_PI;
    return angle < -std::numbers::pi ? angle + DOUBLE_PI : angle;
}

}  // namespace

platform::Matrix TransformUtils::nodeToMatrix(const BoneTransform& node) {
    const double cosY = std::cos(node.skewY), sinY = std::sin(node.skewY);
    // Equal skews mean a plain rotation, for which one sine and cosine pair serves both axes. The
    // general branch would give the same matrix.
    const bool isRotation = node.skewX == node.skewY;
    const double cosX = isRotation ? cosY : std::cos(node.skewX), sinX = isRotation ? sinY : std::sin(node.skewX);
    return {node.scaleX * cosY, node.scaleX * sinY, -node.scaleY * sinX, node.scaleY * cosX, node.x, node.y};
}

void TransformUtils::transformPointWithParent(BoneTransform& node, const BoneTransform& parent) {
    // Position goes through the parent's inverse matrix, but the scale stays as it was. With an
    // unturned parent at x 10 and scale 2, a node at x 30 moves to x 10 and keeps its own scale.
    const platform::Point local = nodeToMatrix(parent).inverted().transformPoint({node.x, node.y});
    node.x = local.x;
    node.y = local.y;
    node.skewX -= parent.skewX;
    node.skewY -= parent.skewY;
}

void TransformUtils::setOffSetNode(const BoneTransform& from, const BoneTransform& to, BoneTransform& out,
                                   int extraTurns) {
    setTweenNode(to, from, out, -1);
    // The extra turns come after the shortening, which would otherwise strip them. From 0 to 1.5
    // pi with one extra turn gives -0.5 pi + 2 pi = 1.5 pi.
    out.skewX = shorterWayRound(out.skewX) + extraTurns * DOUBLE_PI;
    out.skewY = shorterWayRound(out.skewY) + extraTurns * DOUBLE_PI;
}

void TransformUtils::setTweenNode(const BoneTransform& from, const BoneTransform& offset, BoneTransform& out,
                                  double t) {
    // Each line reads only the component that it writes, which is what lets the output be one of
    // the inputs. Scale offsets are added, not multiplied: 1 with an offset of 0.5 at t 0.5 gives
    // 1.25.
    out.x = from.x + t * offset.x;
    out.y = from.y + t * offset.y;
    out.skewX = from.skewX + t * offset.skewX;
    out.skewY = from.skewY + t * offset.skewY;
    out.scaleX = from.scaleX + t * offset.scaleX;
    out.scaleY = from.scaleY + t * offset.scaleY;
    out.pivotX = from.pivotX + t * offset.pivotX;
    out.pivotY = from.pivotY + t * offset.pivotY;
}

void TransformUtils::setOffSetColorTransform(const platform::ColorTransform& from, const platform::ColorTransform& to,
                                             platform::ColorTransform& out) {
    setTweenColorTransform(to, from, out, -1);
}

void TransformUtils::setTweenColorTransform(const platform::ColorTransform& from,
                                            const platform::ColorTransform& offset, platform::ColorTransform& out,
                                            double t) {
    out.redMultiplier = from.redMultiplier + t * offset.redMultiplier;
    out.greenMultiplier = from.greenMultiplier + t * offset.greenMultiplier;
    out.blueMultiplier = from.blueMultiplier + t * offset.blueMultiplier;
    out.alphaMultiplier = from.alphaMultiplier + t * offset.alphaMultiplier;
    out.redOffset = from.redOffset + t * offset.redOffset;
    out.greenOffset = from.greenOffset + t * offset.greenOffset;
    out.blueOffset = from.blueOffset + t * offset.blueOffset;
    out.alphaOffset = from.alphaOffset + t * offset.alphaOffset;
}

}  // namespace varesk::skeletal
