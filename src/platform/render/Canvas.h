#pragma once

#include <cairo.h>

#include <cstdint>
#include <span>

#include "platform/core/Geometry.h"
#include "platform/render/Owned.h"

namespace platform {

using CairoSurface = Owned<cairo_surface_t, cairo_surface_destroy>;
using CairoPattern = Owned<cairo_pattern_t, cairo_pattern_destroy>;

/// A surface over premultiplied pixels, which must outlive it. `stride` is the pixels from one row to the next.
CairoSurface surfaceOver(const std::uint32_t* pixels, int width, int height, int stride);

/// A cairo context that draws into borrowed pixels.
class Canvas {
public:
    Canvas(std::span<std::uint32_t> pixels, int width, int height);

    cairo_t* get_context() const { return _context.get(); }
    Matrix get_matrix() const;
    /// The matrix must have an inverse.
    void set_matrix(const Matrix& matrix);
    void setColor(std::uint32_t rgb, double alpha = 1);

private:
    Owned<cairo_t, cairo_destroy> _context;
};

}  // namespace platform
