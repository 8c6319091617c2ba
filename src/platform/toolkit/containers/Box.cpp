/*
 * Sizes the visible children and places them along one axis, and leaves the work to Component when
 * the direction is OVERLAY. A row is measured and placed through the same shareWidth(), so its
 * height is taken at the widths that arrange() later hands out. A column gets its lengths from
 * shareHeight() and asks each child for its own width. The direction is read afresh in each
 * method, so a derived class can change it between layouts.
 */
#include "platform/toolkit/containers/Box.h"

#include <algorithm>

namespace platform::toolkit {

double Box::get_spacing() const {
    return (_direction == Direction::ROW ? get_style().spacingX : get_style().spacingY).value_or(0);
}

// Gaps lie only between children: three visible children with a spacing of 4 need 8. One child or
// none needs 0, which also keeps count - 1 from going below zero.
double Box::get_gaps() const {
    const auto count = visibleComponents().count();
    return count > 1 ? get_spacing() * static_cast<double>(count - 1) : 0;
}

double Box::contentWidth() const {
    if (_direction != Direction::ROW) return Component::contentWidth();
    double width = get_gaps();
    for (const Component* child : visibleComponents()) width += child->naturalWidth();
    return width;
}

double Box::contentHeight(double width) const {
    if (_direction == Direction::OVERLAY) return Component::contentHeight(width);
    double height = 0;
    if (_direction == Direction::ROW) {
        for (const auto& [child, length] : shareWidth(width)) height = std::max(height, child->naturalHeight(length));
        return height;
    }
    for (const Component* child : visibleComponents()) height += child->naturalHeight(child->widthIn(width));
    return height + get_gaps();
}

// Needs two passes, since a percentage is taken from what the gaps, the fixed and the fitted
// children leave. In a width of 300 with gaps of 10, a fixed child of 50 and a fitted one of 80,
// 160 is left, so two children of 50 percent get 80 each.
std::vector<Box::Share> Box::shareWidth(double width) const {
    double fixed = get_gaps(), fitted = 0, percent = 0;
    for (const Component* child : visibleComponents()) {
        const auto& wanted = child->get_style().width;
        if (isPercent(wanted)) {
            percent += wanted->value;
        } else {
            (isFixed(wanted) ? fixed : fitted) += child->naturalWidth();
        }
    }
    // In a row that is too full, the children that fit their content give way.
    const double squeeze = width > fixed && fixed + fitted > width ? (width - fixed) / fitted : 1;
    // Dividing by at least 100 lets a lone child of 50 percent take only half of the rest.
    // Percentages that add up to 200 are scaled down to share the rest exactly.
    const double onePercent = std::max(0.0, width - fixed - fitted) / std::max(100.0, percent);

    std::vector<Share> shares;
    // With a width of 100, 40 of it fixed and 120 fitted, squeeze is 60 / 120, so a fitted child
    // that wants 80 gets 40. When the fixed part alone fills the row, squeeze stays 1 and the row
    // runs over.
    for (Component* child : visibleComponents()) {
        const auto& wanted = child->get_style().width;
        shares.push_back({child, isPercent(wanted) ? wanted->value * onePercent
                                                   : child->naturalWidth() * (isFixed(wanted) ? 1 : squeeze)});
    }
    return shares;
}

// A percentage child first holds its bare percentage as its length, and the last loop turns that
// into a height. Nothing is squeezed here: in a column that is too full the other children keep
// their natural heights, and percentage children get 0.
std::vector<Box::Share> Box::shareHeight(double width, double height) const {
    double taken = get_gaps(), percent = 0;
    std::vector<Share> shares;
    for (Component* child : visibleComponents()) {
        const auto& wanted = child->get_style().height;
        shares.push_back({child, isPercent(wanted) ? wanted->value : child->naturalHeight(child->widthIn(width))});
        (isPercent(wanted) ? percent : taken) += shares.back().length;
    }
    const double onePercent = std::max(0.0, height - taken) / std::max(100.0, percent);
    for (auto& [child, length] : shares) {
        if (isPercent(child->get_style().height)) length *= onePercent;
    }
    return shares;
}

void Box::arrange(const Rectangle& inner) {
    if (_direction == Direction::OVERLAY) return Component::arrange(inner);
    const bool isRow = _direction == Direction::ROW;
    const Style& style = get_style();
    const auto shares = isRow ? shareWidth(inner.width) : shareHeight(inner.width, inner.height);

    // Becomes the length that alignment may distribute. It is negative when the children run over.
    double spare = (isRow ? inner.width : inner.height) - get_gaps();
    for (const auto& share : shares) spare -= share.length;
    double along = alignedOffset(isRow ? style.horizontalAlign : style.verticalAlign, spare);
    for (const auto& [child, length] : shares) {
        if (isRow) {
            const double height = child->heightIn(inner.height, length);
            child->place({inner.x + along, child->topIn(inner, height), length, height});
        } else {
            const double width = child->widthIn(inner.width);
            child->place({child->leftIn(inner, width), inner.y + along, width, length});
        }
        along += length + get_spacing();
    }
}

}  // namespace platform::toolkit
