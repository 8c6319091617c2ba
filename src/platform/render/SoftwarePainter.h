#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/display/Painter.h"

namespace platform {

class Canvas;

/// Draws the display list into pixels in memory, with no window. For pictures made once, not for frames.
class SoftwarePainter : public Painter {
public:
    SoftwarePainter(std::span<std::uint32_t> pixels, int width, int height);

    void drawImage(const BitmapData& image, const Rectangle& source, const Rectangle& target,
                   const PaintState& state) override;
    void fillRect(const Rectangle& target, std::uint32_t color, double alpha, const PaintState& state) override;
    void drawArtwork(const Artwork& artwork, const PaintState& state) override;
    void pushClip(const Rectangle& area) override;
    void popClip() override { _clips.pop_back(); }

private:
    /// Lets `draw` fill a layer that holds `bounds`, recolours the layer and lays it over the pixels.
    void compose(const Rectangle& bounds, const PaintState& state, const std::function<void(Canvas&)>& draw);

    std::span<std::uint32_t> _pixels;
    int _width, _height;
    std::vector<Rectangle> _clips;
};

}  // namespace platform
