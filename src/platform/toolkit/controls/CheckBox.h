#pragma once

#include "platform/toolkit/controls/Control.h"

namespace platform::toolkit {

/// A marker that a tap switches on and off, with a text beside it.
class CheckBox : public Control {
public:
    CheckBox() : CheckBox("CheckBox") {}

    bool get_selected() const { return _selected; }
    virtual void set_selected(bool selected);
    /// Runs after every change, by the player or by code. An empty handler unbinds it.
    void set_onChange(UIHandler handler) { _onChange = std::move(handler); }
    void setAttribute(std::string_view name, std::string_view value) override;
    void dispose() override;

protected:
    explicit CheckBox(const std::string& type);

    void onTap() override { set_selected(!_selected); }

private:
    Component* _marker;
    UIHandler _onChange;
    bool _selected = false;
};

}  // namespace platform::toolkit
