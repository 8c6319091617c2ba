/*
 * Breaks the visible children into lines and stacks these from the top. Both contentHeight() and
 * arrange() rely on breakLines(), so the measured height matches the placed lines as long as the
 * width is the same. Each line is aligned horizontally by itself.
 */
#include "platform/toolkit/containers/ContinuousHBox.h"

#include <algorithm>

namespace platform::toolkit {

std::vector<ContinuousHBox::Line> ContinuousHBox::breakLines(double width) const {
    const double gapX = get_style().spacingX.value_or(0), gapY = get_style().spacingY.value_or(0);
    // Starting with one empty line keeps lines.back() valid, and gives a height of 0 when there
    // are no children.
    std::vector<Line> lines(1);
    for (Component* child : visibleComponents()) {
        const double childWidth = child->widthIn(width);
        // A child wider than the whole width still gets a line, because an empty line is never
        // broken. The 0.01 absorbs rounding in the sums. With a width of 100 and a gap of 10,
        // children of 40, 40 and 30 break before the third: 90 + 10 + 30 is too much.
        if (const Line& last = lines.back(); !last.children.empty() && last.width + gapX + childWidth > width + 0.01) {
            lines.push_back({{}, last.top + last.height + gapY});
        }
        // Fetched again, since push_back() may have moved the lines.
        Line& line = lines.back();
        line.width += childWidth + (line.children.empty() ? 0 : gapX);
        line.height = std::max(line.height, child->naturalHeight(childWidth));
        line.children.push_back(child);
    }
    return lines;
}

double ContinuousHBox::contentWidth() const {
    const double gap = get_style().spacingX.value_or(0);
    // Starts one gap short, as the loop adds a gap for each child. Without children the negative
    // start is cut to 0.
    double width = -gap;
    for (const Component* child : visibleComponents()) width += gap + child->naturalWidth();
    return std::max(0.0, width);
}

double ContinuousHBox::contentHeight(double width) const {
    const auto lines = breakLines(width);
    return lines.back().top + lines.back().height;
}

void ContinuousHBox::arrange(const Rectangle& inner) {
    const Style& style = get_style();
    for (const Line& line : breakLines(inner.width)) {
        double left = inner.x + alignedOffset(style.horizontalAlign, inner.width - line.width);
        for (Component* child : line.children) {
            const double width = child->widthIn(inner.width), height = child->heightIn(line.height, width);
            child->place({left, child->topIn({0, inner.y + line.top, 0, line.height}, height), width, height});
            left += width + style.spacingX.value_or(0);
        }
    }
}

}  // namespace platform::toolkit
