#pragma once

#include <memory>

#include "platform/core/Geometry.h"

namespace platform {
class Bitmap;
class Sprite;
}  // namespace platform

namespace platform::toolkit {

struct Style;

/// Draws the fill, the border and the picture of a style behind a sprite's children.
class Background {
public:
    explicit Background(Sprite& owner) : _owner(owner) {}

    /// With `solid`, the area takes the pointer even where nothing shows.
    void draw(const Style& style, Point size, bool solid);

private:
    void drawShape(const Style& style, Point size, bool solid);
    void drawPicture(const Style& style, Point size);

    Sprite& _owner;
    std::shared_ptr<Bitmap> _picture;
    bool _hasShape = false;
};

}  // namespace platform::toolkit
