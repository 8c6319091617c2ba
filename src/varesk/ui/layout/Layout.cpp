/*
 * Places a container's children without keeping any state. The two boxes share one routine that is
 * told by member pointers which size to read and which coordinate to set, so the other coordinate
 * stays as it was; the grid sets both.
 */
#include "varesk/ui/layout/Layout.h"

#include <algorithm>

#include "platform/display/Sprite.h"

namespace varesk::Layout {
namespace {

using platform::DisplayObject;

void centreInLine(platform::Sprite& container, double (DisplayObject::*size)() const,
                  void (DisplayObject::*place)(double)) {
    // Starts at minus half the total: sizes 10 and 30 start at -20 and put the middles at -15 and
    // 5.
    double cursor = 0;
    for (const auto& child : container.get_children()) cursor -= (*child.*size)() / 2;
    for (const auto& child : container.get_children()) {
        const double extent = (*child.*size)();
        (*child.*place)(cursor + extent / 2);
        cursor += extent;
    }
}

}  // namespace

void asHBox(platform::Sprite& container) {
    centreInLine(container, &DisplayObject::get_width, &DisplayObject::set_x);
}

void asVBox(platform::Sprite& container) {
    centreInLine(container, &DisplayObject::get_height, &DisplayObject::set_y);
}

void asGrid(platform::Sprite& container, int columns, double width) {
    columns = std::max(columns, 1);  // A queue of no slots asks for no columns; one column holds whatever is there.
    if (width == -1) width = container.get_width();
    double rowAbove = 0;
    double tallest = 0;
    for (int index = 0; index < container.get_numChildren(); ++index) {
        const int column = index % columns;
        const int row = index / columns;
        // A new row takes the height of the one just finished and starts measuring afresh.
        if (column == 0) rowAbove = std::exchange(tallest, 0);
        DisplayObject& child = *container.getChildAt(index);
        child.set_position(column * width / columns, row * rowAbove);
        tallest = std::max(tallest, child.get_height());
    }
}

}  // namespace varesk::Layout
