/*
 * Scrolls a column of children inside a clipping viewport. The bar's position is the one scroll
 * state: the wheel, a drag and set_scrollPosition() change only that, and the bar's change handler
 * then moves the content. Layout decides whether the bar is shown and how far it can go.
 */
#include "platform/toolkit/containers/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/display/MouseEvent.h"
#include "platform/toolkit/containers/Box.h"
#include "platform/toolkit/controls/VScroll.h"

namespace platform::toolkit {

namespace {

constexpr double WHEEL_STEP = 40;
/// A press that strays less than this is still a tap.
constexpr double DRAG_THRESHOLD = 8;

}  // namespace

/// Clips the content, and takes the pointer between its children too.
class ScrollView::Viewport : public Component {
public:
    Viewport() : Component("Viewport") { _catchesPointer = true; }

protected:
    void arrange(const Rectangle& inner) override {
        set_scrollRect(inner);
        Component::arrange(inner);
    }
};

ScrollView::ScrollView()
    : Component("ScrollView"),
      _viewport(*addNew<Viewport>()),
      _content(*_viewport.addNew<VBox>()),
      _bar(*addNew<VScroll>()),
      _drag(_viewport, {.onPress = [this](Point pointer) { _grabbedAt = pointer.y + _bar.get_pos(); },
                        .onMove = [this](Point pointer) { onDrag(pointer); },
                        .onRelease = [this] { _viewport.set_mouseChildren(true); }}) {
    _defaults.spacingX = 2;
    _content.setStyle({.width = FULL});
    _bar.set_step(WHEEL_STEP);
    _bar.set_onChange([this](UIEvent&) { _content.set_y(-_bar.get_pos()); });
    _wheel = addEventListener<MouseEvent>(MouseEvent::MOUSE_WHEEL, [this](const MouseEvent& event) {
        if (!get_disabled()) set_scrollPosition(get_scrollPosition() - event.delta * WHEEL_STEP);
    });
}

double ScrollView::get_scrollPosition() const {
    settle();
    return _bar.get_pos();
}

void ScrollView::set_scrollPosition(double position) {
    settle();
    _bar.set_pos(position);
}

void ScrollView::onDrag(Point pointer) {
    const double position = _grabbedAt - pointer.y;
    // The viewport's mouseChildren doubles as the mark of a drag. Once it is off, the threshold no
    // longer counts, so a drag can come back to where it began; the release turns it on again.
    const bool isStillTap = _viewport.get_mouseChildren() && std::abs(position - _bar.get_pos()) < DRAG_THRESHOLD;
    if (isStillTap || !_bar.get_visible()) return;
    // The release then has another target than the press, so the child under the pointer is not clicked.
    _viewport.set_mouseChildren(false);
    set_scrollPosition(position);
}

void ScrollView::arrange(const Rectangle& inner) {
    // Tests the full width first, as no bar is needed if the content fits there.
    const bool overflows = _content.naturalHeight(inner.width) > inner.height;
    const double barWidth = _bar.naturalWidth();
    const double width = std::max(0.0, inner.width - (overflows ? barWidth + get_style().spacingX.value_or(0) : 0));
    _viewport.place({inner.x, inner.y, width, inner.height});
    _bar.set_visible(overflows);
    _bar.set_pageSize(inner.height);
    // Measured again at the final width, because the room taken by the bar can make the content
    // taller. Content 500 high in a window of 200 can scroll by 300.
    _bar.set_max(std::max(0.0, _content.naturalHeight(width) - inner.height));
    _bar.place({inner.get_right() - barWidth, inner.y, barWidth, inner.height});
}

}  // namespace platform::toolkit
