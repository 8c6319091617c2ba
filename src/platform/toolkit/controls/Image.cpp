/*
 * Shows a bitmap as large as its area allows without distorting it. A picture can be set by asset
 * id or directly, and both ways end in the same overload, which asks for a new layout only when
 * the picture changes. An empty picture measures and draws as zero, which also keeps the ratios
 * from dividing by zero.
 */
#include "platform/toolkit/controls/Image.h"

#include <algorithm>

#include "platform/assets/Assets.h"
#include "platform/display/Bitmap.h"

namespace platform::toolkit {

namespace {

constexpr ColorTransform DIMMED{0.45, 0.45, 0.45, 0.8, 60, 58, 66};

}  // namespace

Image::Image() : Component("Image"), _bitmap(*addNew<Bitmap>()) {
    _defaults.horizontalAlign = _defaults.verticalAlign = Align::CENTER;
}

void Image::set_resource(std::string_view assetId) {
    set_resource(assetId.empty() ? nullptr : Assets::getBitmapData(assetId));
    // Stored last, because the other overload clears the id when the picture changes.
    _resource = assetId;
}

void Image::set_resource(std::shared_ptr<BitmapData> picture) {
    if (picture == get_bitmapData()) return;
    _resource.clear();
    _bitmap.set_bitmapData(std::move(picture));
    invalidateLayout();
}

const BitmapDataPtr& Image::get_bitmapData() const {
    return _bitmap.get_bitmapData();
}

void Image::setAttribute(std::string_view name, std::string_view value) {
    if (name == "resource") return set_resource(value);
    Component::setAttribute(name, value);
}

void Image::applyStyle() {
    // An unset filter counts as on; only an explicit false keeps a disabled image undimmed.
    _bitmap.set_colorTransform(get_disabled() && get_style().filter != false ? DIMMED : ColorTransform{});
}

double Image::contentWidth() const {
    const Rectangle picture = _bitmap.get_region();
    const Style& style = get_style();
    if (picture.isEmpty() || !isFixed(style.height)) return picture.width;
    // A fixed height decides the width: a picture of 200 by 100 with a height of 60 and a vertical
    // padding of 10 becomes 100 wide.
    return (style.height->value - style.get_paddingY()) * picture.width / picture.height;
}

double Image::contentHeight(double width) const {
    const Rectangle picture = _bitmap.get_region();
    return picture.isEmpty() ? 0 : width * picture.height / picture.width;
}

void Image::arrange(const Rectangle& inner) {
    const Rectangle picture = _bitmap.get_region();
    // The tighter side sets the scale, upwards too. A picture of 200 by 100 in an area of 100 by
    // 100 is drawn at 100 by 50, and the alignment places it in the remaining height.
    const double scale = picture.isEmpty() ? 0 : std::min(inner.width / picture.width, inner.height / picture.height);
    const double width = picture.width * scale, height = picture.height * scale;
    _bitmap.setSize(width, height);
    _bitmap.set_position(inner.x + alignedOffset(get_style().horizontalAlign, inner.width - width),
                         inner.y + alignedOffset(get_style().verticalAlign, inner.height - height));
}

}  // namespace platform::toolkit
