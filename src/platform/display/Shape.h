#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace platform {

/// A vector drawing without children. To listen for the mouse on a drawing, use a `Sprite` and its graphics.
class Shape : public DisplayObject {
public:
    Graphics& get_graphics() { return _graphics; }

protected:
    std::optional<Rectangle> measure(const Matrix& transform) const override;
    bool covers(Point local) const override { return _graphics.covers(local); }
    void paintContent(Painter& painter, const PaintState& state) const override { _graphics.paint(painter, state); }

private:
    Graphics _graphics;
};

}  // namespace platform
