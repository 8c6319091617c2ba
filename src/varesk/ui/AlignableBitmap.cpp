/*
 * Shows a picture in one bitmap child and shifts that child so that the chosen edge or middle lies
 * on the sprite's origin.
 */
#include "varesk/ui/AlignableBitmap.h"

#include "platform/assets/Assets.h"

namespace varesk {
namespace {

// For a size of 80 this gives -40 for the centre, -80 for the far edge and 0 for the rest.
double offsetFor(BitmapAlign align, BitmapAlign farEdge, double size) {
    if (align == BitmapAlign::CENTER) return -size / 2;
    return align == farEdge ? -size : 0;
}

}  // namespace

AlignableBitmap::AlignableBitmap(BitmapAlign verticalAlign, BitmapAlign horizontalAlign)
    : _verticalAlign(verticalAlign), _horizontalAlign(horizontalAlign) {}

void AlignableBitmap::set_resource(std::string_view assetId) {
    if (assetId == _res) return;
    set_bitmapData(platform::Assets::getBitmapData(assetId));
    // Stored last, because `set_bitmapData` clears `_res`.
    _res = assetId;
}

void AlignableBitmap::set_bitmapData(platform::BitmapDataPtr picture) {
    _res.clear();
    if (!_bmp) _bmp = addNew<platform::Bitmap>();
    _bmp->set_bitmapData(std::move(picture));
    layout();
}

void AlignableBitmap::destroy() {
    removeChildren();
    _bmp.reset();
    _res.clear();
}

void AlignableBitmap::layout() {
    _bmp->set_position(offsetFor(_horizontalAlign, BitmapAlign::RIGHT, _bmp->get_width()),
                       offsetFor(_verticalAlign, BitmapAlign::BOTTOM, _bmp->get_height()));
}

}  // namespace varesk
