#pragma once

#include "platform/core/Geometry.h"
#include "platform/display/ColorTransform.h"
#include "varesk/skeletal/objects/BoneTransform.h"

namespace varesk::skeletal {

/// Arithmetic on poses and colours. An output argument may be one of the inputs.
namespace TransformUtils {

/// Pivots and z do not enter.
platform::Matrix nodeToMatrix(const BoneTransform& node);
/// Takes a pose from the armature's space into that of a parent whose pose in the armature's space is given.
void transformPointWithParent(BoneTransform& node, const BoneTransform& parent);

/// `to - from`, turning the shorter way round and then by the extra turns. Leaves the output's z alone.
void setOffSetNode(const BoneTransform& from, const BoneTransform& to, BoneTransform& out, int extraTurns = 0);
/// `from + t * offset`. Leaves the output's z alone.
void setTweenNode(const BoneTransform& from, const BoneTransform& offset, BoneTransform& out, double t);

void setOffSetColorTransform(const platform::ColorTransform& from, const platform::ColorTransform& to,
                             platform::ColorTransform& out);
void setTweenColorTransform(const platform::ColorTransform& from, const platform::ColorTransform& offset,
                            platform::ColorTransform& out, double t);

}  // namespace TransformUtils

}  // namespace varesk::skeletal
