#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace varesk {

enum class BitmapAlign { LEFT, RIGHT, CENTER, BOTTOM, TOP };

/// A picture that keeps one of its edges, or its middle, on its own origin.
class AlignableBitmap : public platform::Sprite {
public:
    AlignableBitmap(BitmapAlign verticalAlign, BitmapAlign horizontalAlign);

    /// Does nothing when that asset is the one shown.
    void set_resource(std::string_view assetId);
    void set_bitmapData(platform::BitmapDataPtr picture);
    void destroy();

private:
    void layout();

    BitmapAlign _verticalAlign;
    BitmapAlign _horizontalAlign;
    std::string _res;
    std::shared_ptr<platform::Bitmap> _bmp;
};

}  // namespace varesk
