#pragma once

#include "platform/toolkit/containers/Box.h"

namespace platform::toolkit {

/// Puts each child into a section titled with the child's text. One section is open, at first the first, and takes
/// all the height that the titles leave. The accordion's own children are these `ExpandablePanel`s.
class Accordion : public Box {
public:
    Accordion();

    int get_selectedIndex() const { return _selectedIndex; }
    void set_selectedIndex(int index);
    void addComponentAt(const ComponentPtr& child, int index) override;
    void setAttribute(std::string_view name, std::string_view value) override;

private:
    void openSelected(bool fade);

    int _selectedIndex = 0;
};

}  // namespace platform::toolkit
