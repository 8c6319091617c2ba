/*
 * Keeps the child at the selected position visible and hides the others, at once or with a fade.
 * The selection is a position and not a certain child, so it is applied again whenever children
 * come or go. An index that matches no child is accepted and selects none.
 */
#include "platform/toolkit/containers/Stack.h"

#include "platform/core/Numbers.h"
#include "platform/core/Tween.h"
#include "platform/toolkit/Toolkit.h"
#include "platform/toolkit/style/Values.h"

namespace platform::toolkit {

void Stack::set_selectedIndex(int index) {
    if (std::exchange(_selectedIndex, index) == index) return;
    showSelected(Toolkit::get_instance().stackTransition == Transition::FADE);
}

void Stack::setAttribute(std::string_view name, std::string_view value) {
    if (name == "selectedIndex") return set_selectedIndex(toInt(parseNumber(value)));
    Box::setAttribute(name, value);
}

void Stack::onChildAdded(const DisplayObjectPtr& child) {
    Box::onChildAdded(child);
    showSelected(false);
}

void Stack::onChildRemoved(const DisplayObjectPtr& child) {
    Box::onChildRemoved(child);
    showSelected(false);
}

void Stack::showSelected(bool fade) {
    int index = 0;
    for (Component* child : get_components()) {
        const bool selected = index++ == _selectedIndex;
        stopTweens(child);
        // Children that are neither selected nor visible skip the fade. One caught in the middle
        // of a fade is still visible, so it goes on from its present alpha instead of jumping to
        // 0.
        if (fade && (selected || child->get_visible())) {
            if (!child->get_visible()) child->set_alpha(0);
            child->set_visible(true);
            tween(child->as<Component>(), Toolkit::FADE_SECONDS).alpha(selected ? 1 : 0);
        } else {
            // Undoes whatever alpha a stopped fade left behind.
            child->set_alpha(1);
            child->set_visible(selected);
        }
    }
}

}  // namespace platform::toolkit
