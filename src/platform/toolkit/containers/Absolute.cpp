/*
 * Gives all visible children the same slot corner and lets their own shift set them apart, so its
 * natural size is the furthest right and bottom edge: a child shifted by 30 and 50 wide needs 80.
 */
#include "platform/toolkit/containers/Absolute.h"

#include <algorithm>

namespace platform::toolkit {

double Absolute::contentWidth() const {
    double right = 0;
    for (const Component* child : visibleComponents()) {
        right = std::max(right, child->get_shift().x + child->naturalWidth());
    }
    return right;
}

double Absolute::contentHeight(double width) const {
    double bottom = 0;
    for (const Component* child : visibleComponents()) {
        bottom = std::max(bottom, child->get_shift().y + child->naturalHeight(child->widthIn(width)));
    }
    return bottom;
}

void Absolute::arrange(const Rectangle& inner) {
    for (Component* child : visibleComponents()) {
        const double width = child->widthIn(inner.width);
        // `place` keeps the child's shift, so passing the bare corner does not reset its x and y.
        child->place({inner.x, inner.y, width, child->heightIn(inner.height, width)});
    }
}

}  // namespace platform::toolkit
