/*
 * Bounds a drawing by its ink under the transform; a drawing without ink has none.
 */
#include "platform/display/Shape.h"

namespace platform {

std::optional<Rectangle> Shape::measure(const Matrix& transform) const {
    const auto ink = _graphics.get_inkBounds();
    return ink ? std::optional(transform.transformBounds(*ink)) : std::nullopt;
}

}  // namespace platform
