#pragma once

#include "platform/toolkit/Component.h"

namespace platform {
class TextField;
}

namespace platform::toolkit {

/// A text in the font of its style. Line feeds always break it; it shrinks rather than spill out of its place.
class Text : public Component {
public:
    explicit Text(std::string_view text = {});

    void set_text(std::string_view text) override;
    /// Also breaks lines at the component's width.
    void set_wrapLines(bool wrap);
    void set_horizontalAlign(Align align) { setStyle({.horizontalAlign = align}); }
    void setAttribute(std::string_view name, std::string_view value) override;

    /// What draws the text, as it is laid out.
    const TextField& get_textField() const;

protected:
    double contentWidth() const override;
    double contentHeight(double width) const override;
    void arrange(const Rectangle& inner) override;
    void applyStyle() override;

private:
    TextField& _field;
    bool _wrapLines = false;
};

}  // namespace platform::toolkit
