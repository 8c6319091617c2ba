/*
 * Selecting an option climbs to the root of its component tree, searches from there for a selected
 * option of the same group, unselects it, and then lets CheckBox take the new state.
 */
#include "platform/toolkit/controls/OptionBox.h"

namespace platform::toolkit {

void OptionBox::set_selected(bool selected) {
    const auto self = shared_from_this();  // The rival's handler may take the tree down.
    if (selected) {
        Component* top = this;
        while (top->get_parentComponent()) top = top->get_parentComponent();
        // With false the call skips the search, so it nests only once.
        if (const auto rival = findSelectedRival(*top)) rival->set_selected(false);
    }
    CheckBox::set_selected(selected);
}

void OptionBox::setAttribute(std::string_view name, std::string_view value) {
    if (name != "group") return CheckBox::setAttribute(name, value);
    _group = value;
}

std::shared_ptr<OptionBox> OptionBox::findSelectedRival(Component& tree) const {
    if (auto option = tree.as<OptionBox>()) {
        // An option settles its whole branch: its own children are not searched.
        return option.get() != this && option->_group == _group && option->get_selected() ? option : nullptr;
    }
    for (Component* child : tree.get_components()) {
        if (auto rival = findSelectedRival(*child)) return rival;
    }
    return nullptr;
}

}  // namespace platform::toolkit
