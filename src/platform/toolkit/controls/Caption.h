#pragma once

#include "platform/toolkit/containers/Box.h"

namespace platform::toolkit {

class Image;
class Text;

/// Shows the icon of its style together with its text, centred.
class Caption : public Box {
public:
    explicit Caption(std::string type);

    void set_text(std::string_view text) override;

protected:
    void applyStyle() override;

private:
    Image& _icon;
    Text& _label;
};

}  // namespace platform::toolkit
