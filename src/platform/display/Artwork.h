#pragma once

#include <optional>

#include "platform/core/Geometry.h"
#include "platform/display/Revision.h"

namespace platform {

class Canvas;

/// Vector content, a drawing or a text, that is rasterised at the scale at which it is shown.
class Artwork {
public:
    virtual ~Artwork() = default;

    /// A box that holds all the ink; none when there is nothing to draw.
    virtual std::optional<Rectangle> get_inkBounds() const = 0;
    virtual void rasterise(Canvas& canvas) const = 0;
    const Revision& get_revision() const { return _revision; }

protected:
    void changed() { _revision.advance(); }

private:
    Revision _revision;
};

}  // namespace platform
