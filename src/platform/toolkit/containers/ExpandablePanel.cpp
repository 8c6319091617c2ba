#include "platform/toolkit/containers/ExpandablePanel.h"

#include "platform/core/Tween.h"
#include "platform/toolkit/Toolkit.h"
#include "platform/toolkit/controls/Button.h"
#include "platform/toolkit/style/Values.h"

namespace platform::toolkit {

ExpandablePanel::ExpandablePanel()
    : Box("ExpandablePanel", Direction::COLUMN), _titleButton(*addNew<Button>()), _content(*addNew<VBox>()) {
    _titleButton.set_styleName("expandable");
    _titleButton.setStyle({.width = FULL});
    _titleButton.set_onClick([this](UIEvent&) { set_expanded(!get_expanded()); });
    _content.set_id("content");
    _content.setStyle({.width = FULL, .height = FULL});
    _content.set_visible(false);
}

void ExpandablePanel::set_expanded(bool expanded, bool fade) {
    if (expanded == get_expanded()) return;
    stopTweens(&_content);
    _content.set_visible(expanded);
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
