/*
 * Draws images, rectangles and artwork into a plain pixel array through Cairo. Each drawing method
 * works out the bounds of its result in output pixels and hands `compose` a function that draws
 * it. `compose` cuts the bounds to the innermost clip, lets the function draw into a transparent
 * layer of that size, applies the colour change and blends the layer over the output.
 */
#include "platform/render/SoftwarePainter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Numbers.h"
#include "platform/display/Artwork.h"
#include "platform/display/BitmapData.h"
#include "platform/render/Canvas.h"
#include "platform/render/Pixel.h"

namespace platform {
namespace {

/// The whole pixels that a rectangle touches.
struct PixelArea {
    // Rounds outwards: from 10.4 to 12.6 gives x = 10 and width = 13 - 10 = 3.
    explicit PixelArea(const Rectangle& area)
        : x(toInt(std::floor(area.x))),
          y(toInt(std::floor(area.y))),
          width(toInt(std::ceil(area.get_right())) - x),
          height(toInt(std::ceil(area.get_bottom())) - y) {}

    // Width and height are computed from x and y, so these must stay declared first.
    int x, y, width, height;
};

// Changes the colour and keeps the alpha, which `compose` applies later as opacity. Offsets count
// on straight colours: 0x80400000 has a straight red of 128, an offset of 50 makes it 178, and
// multiplied by the alpha again it is stored as 89.
void recolour(std::span<std::uint32_t> pixels, const ColorTransform& color) {
    for (std::uint32_t& pixel : pixels) {
        if (pixel == 0) continue;
        const auto channel = [before = straight(pixel)](int shift, double multiplier, double offset) {
            return static_cast<std::uint32_t>(
                       std::clamp(roundToInt((before >> shift & 0xFF) * multiplier + offset), 0, 255))
                   << shift;
        };
        pixel = premultiplied((pixel & 0xFF000000) | channel(16, color.redMultiplier, color.redOffset) |
                              channel(8, color.greenMultiplier, color.greenOffset) |
                              channel(0, color.blueMultiplier, color.blueOffset));
    }
}

/// Hard edges, as on the screen: smoothed ones would show the seams of a nine-slice.
void fillSharply(Canvas& canvas, const Rectangle& area) {
    cairo_set_antialias(canvas.get_context(), CAIRO_ANTIALIAS_NONE);
    cairo_rectangle(canvas.get_context(), area.x, area.y, area.width, area.height);
    cairo_fill(canvas.get_context());
}

}  // namespace

// The whole picture is the first clip, so what is cut to it stays within the pixels.
SoftwarePainter::SoftwarePainter(std::span<std::uint32_t> pixels, int width, int height)
    : _pixels(pixels), _width(width), _height(height), _clips{Rectangle{0, 0, 1.0 * width, 1.0 * height}} {}

void SoftwarePainter::drawImage(const BitmapData& image, const Rectangle& source, const Rectangle& target,
                                const PaintState& state) {
    const Rectangle inside = source.intersection(image.get_rect());
    if (inside.isEmpty()) return;
    compose(state.matrix.transformBounds(target), state, [&](Canvas& canvas) {
        // A surface of the region alone keeps its neighbours in the atlas from bleeding in.
        const double density = image.get_density();
        const PixelArea region(Matrix{}.scale(density, density).transformBounds(inside));
        const std::size_t first = static_cast<std::size_t>(region.y) * image.get_pixelWidth() + region.x;
        // Rounding outwards can pass the image's last column or row, hence the limits. Rows are
        // still a whole image width apart.
        const CairoSurface surface =
            surfaceOver(&image.get_pixels()[first], std::min(region.width, image.get_pixelWidth() - region.x),
                        std::min(region.height, image.get_pixelHeight() - region.y), image.get_pixelWidth());

        const Matrix toOutput = canvas.get_matrix();
        // Leads from the region's pixels to the target. With a density of 2, a source at 2.25
        // starts at pixel 4.5 but the region at 4, so the region is shifted by -0.5 before it is
        // scaled.
        canvas.set_matrix(Matrix{1, 0, 0, 1, region.x - source.x * density, region.y - source.y * density}
                              .scale(target.width / (source.width * density), target.height / (source.height * density))
                              .translate(target.x, target.y)
                              .then(toOutput));
        // A pattern of our own: asking the context for its source leaks once a degenerate matrix has spoilt it.
        const Owned<cairo_pattern_t, cairo_pattern_destroy> pattern(cairo_pattern_create_for_surface(surface.get()));
        // Repeats the edge pixels outwards, so that an enlarged picture does not fade at its
        // borders.
        cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);
        // Cairo ties the pattern to the matrix in force at this call, so the matrix may go back
        // only afterwards, for `target` to be filled in its own coordinates.
        cairo_set_source(canvas.get_context(), pattern.get());
        canvas.set_matrix(toOutput);
        fillSharply(canvas, target);
    });
}

void SoftwarePainter::fillRect(const Rectangle& target, std::uint32_t color, double alpha, const PaintState& state) {
    compose(state.matrix.transformBounds(target), state, [&](Canvas& canvas) {
        canvas.setColor(color, alpha);
        fillSharply(canvas, target);
    });
}

void SoftwarePainter::drawArtwork(const Artwork& artwork, const PaintState& state) {
    if (const auto ink = artwork.get_inkBounds()) {
        compose(state.matrix.transformBounds(*ink), state, [&artwork](Canvas& canvas) { artwork.rasterise(canvas); });
    }
}

void SoftwarePainter::pushClip(const Rectangle& area) {
    // Nested clips can only shrink the area.
    _clips.push_back(_clips.back().intersection(area));
}

void SoftwarePainter::compose(const Rectangle& bounds, const PaintState& state,
                              const std::function<void(Canvas&)>& draw) {
    const Rectangle visible = _clips.back().intersection(bounds);
    if (bounds.isEmpty() || visible.isEmpty()) return;
    const PixelArea area(visible);
    std::vector<std::uint32_t> layer(static_cast<std::size_t>(area.width) * area.height);
    {
        Canvas canvas(layer, area.width, area.height);
        // The layer's first pixel stands for the output pixel at `area.x`, `area.y`.
        canvas.set_matrix(Matrix(state.matrix).translate(-area.x, -area.y));
        draw(canvas);
    }
    // A mere fade skips the pass over the pixels, as the opacity below does it.
    const ColorTransform fadeOnly{.alphaMultiplier = state.color.alphaMultiplier};
    if (state.color != fadeOnly) recolour(layer, state.color);

    Canvas output(_pixels, _width, _height);
    const CairoSurface surface = surfaceOver(layer.data(), area.width, area.height, area.width);
    cairo_set_source_surface(output.get_context(), surface.get(), area.x, area.y);
    // Fading the finished layer as a whole keeps overlapping shapes within it from showing through
    // each other.
    cairo_paint_with_alpha(output.get_context(), state.color.get_opacity());
}

}  // namespace platform
