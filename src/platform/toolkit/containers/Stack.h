#pragma once

#include "platform/toolkit/containers/Box.h"

namespace platform::toolkit {

/// Shows one of its children at a time; at first, the first.
class Stack : public Box {
public:
    Stack() : Box("Stack") {}

    int get_selectedIndex() const { return _selectedIndex; }
    void set_selectedIndex(int index);
    void setAttribute(std::string_view name, std::string_view value) override;

protected:
    void onChildAdded(const DisplayObjectPtr& child) override;
    void onChildRemoved(const DisplayObjectPtr& child) override;

private:
    void showSelected(bool fade);

    int _selectedIndex = 0;
};

}  // namespace platform::toolkit
