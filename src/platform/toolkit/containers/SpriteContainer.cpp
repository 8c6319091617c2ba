/*
 * Places a display object through a holder sprite: layout moves the holder, so the object's own x
 * and y remain an extra shift. The size comes from the bounds stored by set_sprite(), or is zero
 * when the origin is the anchor.
 */
#include "platform/toolkit/containers/SpriteContainer.h"

#include "platform/core/Error.h"

namespace platform::toolkit {

SpriteContainer::SpriteContainer() : Component("SpriteContainer"), _holder(*addNew<Sprite>()) {}

DisplayObjectPtr SpriteContainer::get_sprite() const {
    return _holder.get_numChildren() > 0 ? _holder.getChildAt(0) : nullptr;
}

void SpriteContainer::set_sprite(const DisplayObjectPtr& sprite) {
    _holder.removeChildren();
    _bounds = {};
    if (sprite) {
        _holder.addChild(sprite);
        _bounds = _holder.getContentBounds();
        // Makes the bounds relative to the object's position. An object at x 30 whose bounds begin
        // at 20 stores -10, which arrange() subtracts again to bring its left edge to the aligned
        // place, plus the 30.
        _bounds.x -= sprite->get_x();
        _bounds.y -= sprite->get_y();
    }
    invalidateLayout();
}

void SpriteContainer::setAttribute(std::string_view name, std::string_view value) {
    if (name != "anchor") return Component::setAttribute(name, value);
    if (value != "origin" && value != "bounds") throw Error("\"{}\" is not one of: origin, bounds", value);
    _anchorsOrigin = value == "origin";
    invalidateLayout();
}

void SpriteContainer::arrange(const Rectangle& inner) {
    const Rectangle extent = get_extent();
    _holder.set_position(inner.x - extent.x + alignedOffset(get_style().horizontalAlign, inner.width - extent.width),
                         inner.y - extent.y + alignedOffset(get_style().verticalAlign, inner.height - extent.height));
}

}  // namespace platform::toolkit
