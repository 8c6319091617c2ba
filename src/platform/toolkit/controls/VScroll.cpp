/*
 * Three child buttons and a drag tracker all move one position, which the base class clamps and
 * announces. Arranging works out the track and the thumb's size and place, and the pointer
 * handlers read these, so they depend on an earlier layout. A press on the thumb records where it
 * is held, and drags move it only while that is known.
 */
#include "platform/toolkit/controls/VScroll.h"

#include <algorithm>

#include "platform/toolkit/controls/Button.h"

namespace platform::toolkit {

namespace {

constexpr double LEAST_THUMB_HEIGHT = 24;

}  // namespace

VScroll::VScroll()
    : Range("VScroll"),
      _up(addButton("up", -1)),
      _down(addButton("down", 1)),
      _thumb(addButton("thumb", 0)),
      _drag(*this, {.onPress = [this](Point pointer) { onPress(pointer); },
                    .onMove = [this](Point pointer) { onDrag(pointer); }}) {
    _catchesPointer = true;
    _defaults.width = Length{20};
    _defaults.height = Length{100};
}

Button& VScroll::addButton(std::string styleName, int steps) {
    Button& button = *addNew<Button>();
    button.set_styleName(std::move(styleName));
    // The thumb has 0 steps, so its click sets the position to itself and changes nothing.
    button.set_onClick([this, steps](UIEvent&) { set_pos(get_pos() + steps * _step); });
    return button;
}

void VScroll::set_pageSize(double size) {
    if (std::exchange(_pageSize, size) != size) invalidateLayout();
}

void VScroll::applyStyle() {
    // An unset property does not equal true, so the arrows show only when a style asks for them.
    _up.set_visible(get_style().hasButtons == true);
    _down.set_visible(_up.get_visible());
}

void VScroll::arrange(const Rectangle& inner) {
    _track = inner;
    if (_up.get_visible()) {
        const double side = inner.width, taken = side + get_style().spacingY.value_or(0);
        _up.place({inner.x, inner.y, side, side});
        _down.place({inner.x, inner.get_bottom() - side, side, side});
        _track = {inner.x, inner.y + taken, side, std::max(0.0, inner.height - 2 * taken)};
    }
    // A page of 25 in a range from 0 to 100 gives 25 / 125 = 0.2, so a track 200 high gets a thumb
    // of 40.
    const double shown = _pageSize > 0 ? _pageSize / (_pageSize + get_max() - get_min()) : 0;
    // The track's height is applied last, so the least height cannot make the thumb longer than a
    // short track.
    const double height = std::min(_track.height, std::max(LEAST_THUMB_HEIGHT, _track.height * shown));
    _thumb.place({_track.x, _track.y + (_track.height - height) * get_fraction(), _track.width, height});
}

void VScroll::onPress(Point pointer) {
    // Forgets the last hold, so that dragging after a press beside the thumb does not move it.
    _grip.reset();
    if (pointer.y < _track.y || pointer.y >= _track.get_bottom()) return;
    const double grip = pointer.y - _thumb.get_y();
    if (grip >= 0 && grip <= _thumb.get_height()) {
        _grip = grip;
    } else {
        set_pos(get_pos() + (grip < 0 ? -_pageSize : _pageSize));
    }
}

void VScroll::onDrag(Point pointer) {
    const double travel = _track.height - _thumb.get_height();
    // A track 200 high at 0 with a thumb of 40 leaves 160 to travel. Held 10 below its top, with
    // the pointer at 90, the thumb gives 80 / 160 = 0.5.
    if (_grip && travel > 0) set_fraction((pointer.y - *_grip - _track.y) / travel);
}

}  // namespace platform::toolkit
