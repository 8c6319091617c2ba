/*
 * Formats a pose as one line of text, without its pivot and z.
 */
#include "varesk/skeletal/objects/BoneTransform.h"

#include <fmt/core.h>

namespace varesk::skeletal {

std::string BoneTransform::toString() const {
    return fmt::format("x:{} y:{} skewX:{} skewY:{} scaleX:{} scaleY:{}", x, y, skewX, skewY, scaleX, scaleY);
}

}  // namespace varesk::skeletal
