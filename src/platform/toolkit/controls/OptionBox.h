#pragma once

#include "platform/toolkit/controls/CheckBox.h"

namespace platform::toolkit {

/// One of a set of choices: selecting it unselects the others of its group in the same tree.
class OptionBox : public CheckBox {
public:
    OptionBox() : CheckBox("OptionBox") {}

    void set_selected(bool selected) override;
    void setAttribute(std::string_view name, std::string_view value) override;

protected:
    void onTap() override { set_selected(true); }

private:
    std::shared_ptr<OptionBox> findSelectedRival(Component& tree) const;

    std::string _group;
};

}  // namespace platform::toolkit
