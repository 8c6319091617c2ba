/*
 * Lets cairo draw straight into 32-bit pixels that the caller owns, and turns the program's
 * matrices and packed colours into cairo's and back.
 */
#include "platform/render/Canvas.h"

#include "platform/display/ColorTransform.h"

namespace platform {

CairoSurface surfaceOver(const std::uint32_t* pixels, int width, int height, int stride) {
    // cairo asks for writable pixels even where it only reads them.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels));
    // cairo counts the stride in bytes, so 100 pixels make 400.
    return CairoSurface(cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width, height, stride * 4));
}

// The surface handle goes at the end of this expression, but the context holds its own reference,
// so the surface lives as long as the context.
Canvas::Canvas(std::span<std::uint32_t> pixels, int width, int height)
    : _context(cairo_create(surfaceOver(pixels.data(), width, height, width).get())) {}

Matrix Canvas::get_matrix() const {
    cairo_matrix_t matrix;
    cairo_get_matrix(get_context(), &matrix);
    return {matrix.xx, matrix.yx, matrix.xy, matrix.yy, matrix.x0, matrix.y0};
}

void Canvas::set_matrix(const Matrix& matrix) {
    const cairo_matrix_t converted{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_set_matrix(get_context(), &converted);
}

void Canvas::setColor(std::uint32_t rgb, double alpha) {
    const ColorTransform color = ColorTransform::tint(rgb);
    cairo_set_source_rgba(get_context(), color.redMultiplier, color.greenMultiplier, color.blueMultiplier, alpha);
}

}  // namespace platform
