#pragma once

#include "platform/toolkit/DragTracker.h"
#include "platform/toolkit/controls/Range.h"

namespace platform::toolkit {

class Button;

/// A vertical scroll bar: arrow buttons move it by a step, a press on the track by a page, the thumb freely.
class VScroll : public Range {
public:
    VScroll();

    /// How much of the content shows at once, in the units of the range. It sizes the thumb.
    void set_pageSize(double size);
    void set_step(double step) { _step = step; }

protected:
    void arrange(const Rectangle& inner) override;
    void applyStyle() override;

private:
    Button& addButton(std::string styleName, int steps);
    void onPress(Point pointer);
    void onDrag(Point pointer);

    Button& _up;
    Button& _down;
    Button& _thumb;
    double _pageSize = 25, _step = 5;
    Rectangle _track;
    std::optional<double> _grip;  ///< How far from its top the pointer holds the thumb.
    DragTracker _drag;
};

}  // namespace platform::toolkit
