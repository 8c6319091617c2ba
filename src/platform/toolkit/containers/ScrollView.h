#pragma once

#include "platform/toolkit/Component.h"
#include "platform/toolkit/DragTracker.h"

namespace platform::toolkit {

class VScroll;

/// A window on a column of children, moved by its bar, the wheel or a drag. The bar shows only when needed.
class ScrollView : public Component {
public:
    ScrollView();

    /// How many pixels of the content lie above the window.
    double get_scrollPosition() const;
    void set_scrollPosition(double position);

protected:
    double contentWidth() const override { return _content.naturalWidth(); }
    double contentHeight(double width) const override { return _content.naturalHeight(width); }
    void arrange(const Rectangle& inner) override;
    Component& get_content() override { return _content; }

private:
    class Viewport;

    void onDrag(Point pointer);

    Component& _viewport;
    Component& _content;
    VScroll& _bar;
    double _grabbedAt = 0;  ///< The pointer's y in the content when it was pressed.
    DragTracker _drag;
    ScopedHandle _wheel;
};

}  // namespace platform::toolkit
