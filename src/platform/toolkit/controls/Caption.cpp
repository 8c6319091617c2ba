/*
 * Lines up an icon and a label, each visible only when it has something to show, so an absent one
 * takes up no spacing. The style's icon position picks the direction of the underlying box.
 */
#include "platform/toolkit/controls/Caption.h"

#include "platform/toolkit/controls/Image.h"
#include "platform/toolkit/controls/Text.h"

namespace platform::toolkit {

// The icon is added first, which puts it left of the label in a row and above it in a column.
Caption::Caption(std::string type) : Box(std::move(type)), _icon(*addNew<Image>()), _label(*addNew<Text>()) {
    _defaults.horizontalAlign = _defaults.verticalAlign = Align::CENTER;
    _defaults.spacingX = 4;
    _label.set_horizontalAlign(Align::CENTER);
    _label.set_visible(false);
}

void Caption::set_text(std::string_view text) {
    _label.set_text(text);
    _label.set_visible(!text.empty());
    Box::set_text(text);
}

void Caption::applyStyle() {
    const Style& style = get_style();
    _icon.set_resource(style.icon.value_or(""));
    _icon.set_visible(!_icon.get_resource().empty());
    switch (style.iconPosition.value_or(IconPosition::LEFT)) {
        case IconPosition::LEFT: _direction = Direction::ROW; break;
        case IconPosition::TOP: _direction = Direction::COLUMN; break;
        case IconPosition::CENTER: _direction = Direction::OVERLAY; break;
    }
}

}  // namespace platform::toolkit
