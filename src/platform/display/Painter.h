#pragma once

#include <cstdint>

#include "platform/core/Geometry.h"
#include "platform/display/ColorTransform.h"

namespace platform {

class Artwork;
class BitmapData;
class OpaqueCover;

/// The way from an object's own coordinates and colours to the output's.
struct PaintState {
    Matrix matrix;
    ColorTransform color;
    /// While the stage is painted for the window: what finds opaque covers, and leaves out what they hide.
    OpaqueCover* covers = nullptr;
};

/// What the display list is drawn with, bottom to top: the window's renderer, or a picture in memory.
class Painter {
public:
    virtual ~Painter() = default;

    /// Stretches the `source` part of a picture over `target`.
    virtual void drawImage(const BitmapData& image, const Rectangle& source, const Rectangle& target,
                           const PaintState& state) = 0;
    virtual void fillRect(const Rectangle& target, std::uint32_t color, double alpha, const PaintState& state) = 0;
    virtual void drawArtwork(const Artwork& artwork, const PaintState& state) = 0;
    /// Limits drawing, further, to a rectangle of output pixels until the matching `popClip`.
    virtual void pushClip(const Rectangle& area) = 0;
    virtual void popClip() = 0;
};

}  // namespace platform
