#include "platform/display/PixelBox.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Numbers.h"

namespace platform {
namespace {

/// How far within the area a pixel's middle must lie to be surely painted: four times the sub-pixel step of the
/// rasterisers at hand (1/256), and far above a float's rounding (below a thousandth within 8192 pixels). More would
/// cost covers: the stage's last column is often covered by a fraction only, and at an eighth the economy's cover was
/// lost at one window size in six.
constexpr double UNSURE_EDGE = 1.0 / 64;

/// The first whole pixel whose middle lies at or beyond `at`.
long long firstFrom(double at) {
    return toInt<long long>(std::ceil(at - 0.5));
}

}  // namespace

PixelBox PixelBox::around(const Rectangle& area) {
    return {firstFrom(area.x), firstFrom(area.y), firstFrom(area.get_right()), firstFrom(area.get_bottom())};
}

PixelBox PixelBox::surelyPaintedBy(const Rectangle& area) {
    return {firstFrom(area.x + UNSURE_EDGE), firstFrom(area.y + UNSURE_EDGE), firstFrom(area.get_right() - UNSURE_EDGE),
            firstFrom(area.get_bottom() - UNSURE_EDGE)};
}

PixelBox PixelBox::intersection(const PixelBox& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

bool PixelBox::contains(const PixelBox& other) const {
    return left <= other.left && top <= other.top && right >= other.right && bottom >= other.bottom;
}

}  // namespace platform
