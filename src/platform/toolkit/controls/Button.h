#pragma once

#include "platform/toolkit/controls/Control.h"

namespace platform::toolkit {

class Button : public Control {
public:
    Button() : Control("Button") {}

    /// Replaces the handler; an empty one unbinds it.
    void set_onClick(UIHandler handler) { _onClick = std::move(handler); }
    void dispose() override {
        _onClick = nullptr;
        Control::dispose();
    }

protected:
    void onTap() override { notify(_onClick); }

private:
    UIHandler _onClick;
};

}  // namespace platform::toolkit
