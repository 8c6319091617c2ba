#pragma once

#include "platform/toolkit/containers/Box.h"

namespace platform::toolkit {

class Button;

/// A title button that opens and closes the content under it. Closed at first.
class ExpandablePanel : public Box {
public:
    ExpandablePanel();

    bool get_expanded() const { return _content.get_visible(); }
    void set_expanded(bool expanded, bool fade = false);
    Button& get_titleButton() { return _titleButton; }
    void set_text(std::string_view text) override;
    void setAttribute(std::string_view name, std::string_view value) override;

protected:
    Component& get_content() override { return _content; }

private:
    Button& _titleButton;
    Component& _content;
};

}  // namespace platform::toolkit
