/*
 * Puts a title button above a content box and shows or hides that box. The content's visibility is
 * the only record of whether the panel is open, so set_expanded() and get_expanded() can't
 * disagree. A click on the title goes through set_expanded() without a fade.
 */
#include "platform/toolkit/containers/ExpandablePanel.h"

#include "platform/core/Tween.h"
#include "platform/toolkit/Toolkit.h"
#include "platform/toolkit/controls/Button.h"
#include "platform/toolkit/style/Values.h"

namespace platform::toolkit {
namespace {

/// A button whose title keeps clear of the frame drawn around it, unless a rule gives it other margins.
class TitleButton : public Button {
public:
    TitleButton() {
        _defaults.paddingTop = _defaults.paddingBottom = 5;
        _defaults.paddingLeft = _defaults.paddingRight = 10;
    }
};

}  // namespace

ExpandablePanel::ExpandablePanel()
    : Box("ExpandablePanel", Direction::COLUMN), _titleButton(*addNew<TitleButton>()), _content(*addNew<VBox>()) {
    _titleButton.set_styleName("expandable");
    _titleButton.setStyle({.width = FULL});
    _titleButton.set_onClick([this](UIEvent&) { set_expanded(!get_expanded()); });
    _content.set_id("content");
    _content.setStyle({.width = FULL, .height = FULL});
    // Makes get_expanded() false from the start, so that the first click opens the panel.
    _content.set_visible(false);
}

void ExpandablePanel::set_expanded(bool expanded, bool fade) {
    if (expanded == get_expanded()) return;
    // A fade that still runs would go on changing the alpha set below, so it has to end first.
    stopTweens(&_content);
    _content.set_visible(expanded);
    // Closing also resets the alpha to 1, so a fade that was cut short leaves no half-transparent
    // content for the next opening.
    _content.set_alpha(expanded && fade ? 0 : 1);
    if (expanded && fade) tween(_content.as<Component>(), Toolkit::FADE_SECONDS).alpha(1);
}

void ExpandablePanel::set_text(std::string_view text) {
    Box::set_text(text);
    _titleButton.set_text(text);
}

void ExpandablePanel::setAttribute(std::string_view name, std::string_view value) {
    if (name == "expanded") return set_expanded(parseBoolean(value));
    Box::setAttribute(name, value);
}

}  // namespace platform::toolkit
