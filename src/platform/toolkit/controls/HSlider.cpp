/*
 * Converts between a fraction and the thumb's place, using the left edge and travel that arrange()
 * stores for the pointer methods.
 */
#include "platform/toolkit/controls/HSlider.h"

#include "platform/toolkit/controls/Button.h"

namespace platform::toolkit {

namespace {

constexpr double THUMB_WIDTH = 20;

}  // namespace

HSlider::HSlider()
    : Progress("HSlider", false),
      _thumb(*addNew<Button>()),
      _drag(*this, {.onPress = [this](Point pointer) { onPress(pointer); },
                    .onMove = [this](Point pointer) { moveThumb(pointer); }}) {
    _catchesPointer = true;
}

void HSlider::arrange(const Rectangle& inner) {
    _left = inner.x;
    _travel = inner.width - THUMB_WIDTH;
    const double offset = _travel * get_fraction();
    // Ends the filled part in the middle of the thumb: at a width of 220 and a fraction of 0.5,
    // that is (100 + 10) / 220.
    fill(inner, _travel > 0 ? (offset + THUMB_WIDTH / 2) / inner.width : 0);
    _thumb.place({inner.x + offset, inner.y, THUMB_WIDTH, inner.height});
}

void HSlider::onPress(Point pointer) {
    _grip = pointer.x - _thumb.get_x();
    // Pressing the thumb keeps the grip and moves nothing; a press elsewhere centres the thumb on
    // the pointer.
    if (_grip >= 0 && _grip <= THUMB_WIDTH) return;
    _grip = THUMB_WIDTH / 2;
    moveThumb(pointer);
}

void HSlider::moveThumb(Point pointer) {
    // Without travel there is nothing to divide by, so the fraction stays as it is.
    if (_travel > 0) set_fraction((pointer.x - _grip - _left) / _travel);
}

}  // namespace platform::toolkit
