#pragma once

#include "platform/core/Geometry.h"

namespace platform {

/// Whole output pixels, from the left and top edges up to the right and bottom ones, which are not in the box.
struct PixelBox {
    long long left = 0, top = 0, right = 0, bottom = 0;

    /// The pixels whose middles lie in `area`: all of them, for an area on whole pixels such as a clip.
    static PixelBox around(const Rectangle& area);
    /// The pixels that every way of drawing `area` upright surely paints. OpenGL takes its corners as floats and snaps
    /// them to a sub-pixel grid, and leaves out a pixel whose middle then lies on a right edge, or on the top one in
    /// the window and the bottom one in a texture, which it fills upside down. So a pixel counts only where its middle
    /// lies well within the area, on every side.
    static PixelBox surelyPaintedBy(const Rectangle& area);

    bool isEmpty() const { return left >= right || top >= bottom; }
    long long get_area() const { return isEmpty() ? 0 : (right - left) * (bottom - top); }
    PixelBox intersection(const PixelBox& other) const;
    bool contains(const PixelBox& other) const;
};

}  // namespace platform
