/*
 * Toggles a marker that sits in a box of its own, before the icon and the label. The marker shows
 * the state through its id, which must change together with the selected flag.
 */
#include "platform/toolkit/controls/CheckBox.h"

#include "platform/toolkit/style/Values.h"

namespace platform::toolkit {

CheckBox::CheckBox(const std::string& type) : Control(type) {
    const auto value = std::make_shared<Box>(type + "Value");
    addComponentAt(value, 0);
    _marker = value->addNew<Caption>("Marker").get();
    _marker->set_id("unselected");
    _marker->setStyle({.width = FULL, .height = FULL});
}

void CheckBox::set_selected(bool selected) {
    // Setting the same value again ends here, so the handler runs for real changes only and
    // already sees the new state.
    if (std::exchange(_selected, selected) == selected) return;
    _marker->set_id(selected ? "selected" : "unselected");
    notify(_onChange);
}

void CheckBox::setAttribute(std::string_view name, std::string_view value) {
    if (name == "selected") return set_selected(parseBoolean(value));
    Control::setAttribute(name, value);
}

void CheckBox::dispose() {
    _onChange = nullptr;
    Control::dispose();
}

}  // namespace platform::toolkit
