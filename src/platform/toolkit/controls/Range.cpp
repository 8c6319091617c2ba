/*
 * Changes of the position, whether from code, attributes or new limits, run through one setter
 * that clamps, invalidates the layout and then notifies.
 */
#include "platform/toolkit/controls/Range.h"

#include <algorithm>

#include "platform/toolkit/style/Values.h"

namespace platform::toolkit {

void Range::set_pos(double pos) {
    // The minimum is applied last, so it wins if it exceeds the maximum.
    pos = std::max(_min, std::min(pos, _max));
    if (std::exchange(_pos, pos) == pos) return;
    invalidateLayout();
    notify(_onChange);
}

void Range::set_min(double min) {
    if (std::exchange(_min, min) != min) invalidateLayout();
    set_pos(_pos);
}

void Range::set_max(double max) {
    if (std::exchange(_max, max) != max) invalidateLayout();
    // Clamps the old position again: at 80, lowering the maximum to 50 moves it to 50 and runs the
    // handler.
    set_pos(_pos);
}

void Range::setAttribute(std::string_view name, std::string_view value) {
    if (name == "min") return set_min(parseNumber(value));
    if (name == "max") return set_max(parseNumber(value));
    if (name == "pos") return set_pos(parseNumber(value));
    Component::setAttribute(name, value);
}

void Range::dispose() {
    _onChange = nullptr;
    Component::dispose();
}

}  // namespace platform::toolkit
