/*
 * Wraps each added child in an `ExpandablePanel` and keeps the open section in step with
 * `_selectedIndex`. Clicks, attributes and additions all end in `openSelected`, which goes over
 * every section again.
 */
#include "platform/toolkit/containers/Accordion.h"

#include <algorithm>

#include "platform/core/Numbers.h"
#include "platform/toolkit/Toolkit.h"
#include "platform/toolkit/containers/ExpandablePanel.h"
#include "platform/toolkit/controls/Button.h"
#include "platform/toolkit/style/Values.h"

namespace platform::toolkit {

Accordion::Accordion() : Box("Accordion", Direction::COLUMN) {
    _defaults.spacingY = 3;
}

void Accordion::set_selectedIndex(int index) {
    _selectedIndex = index;
    openSelected(Toolkit::get_instance().accordionTransition == Transition::FADE);
}

void Accordion::addComponentAt(const ComponentPtr& child, int index) {
    const auto section = std::make_shared<ExpandablePanel>();
    section->set_text(child->get_text());
    section->setStyle({.width = FULL});
    section->addComponent(child);
    // The index is looked up at the click, since adding or removing sections shifts it.
    section->get_titleButton().set_onClick([this, own = section.get()](UIEvent&) {
        set_selectedIndex(static_cast<int>(std::ranges::find(get_components(), own) - get_components().begin()));
    });
    Box::addComponentAt(section, index);
    // An insertion can change which section has the selected index: one added at 0 while 0 is
    // selected opens, and the former first closes.
    openSelected(false);
}

void Accordion::setAttribute(std::string_view name, std::string_view value) {
    if (name == "selectedIndex") return set_selectedIndex(toInt(parseNumber(value)));
    Box::setAttribute(name, value);
}

void Accordion::openSelected(bool fade) {
    int index = 0;
    for (Component* child : get_components()) {
        auto& section = dynamic_cast<ExpandablePanel&>(*child);
        // An index that matches no section, such as 5 among three, closes them all.
        const bool open = index++ == _selectedIndex;
        section.set_expanded(open, fade);
        section.setStyle({.height = open ? FULL : AUTO});
    }
}

}  // namespace platform::toolkit
