/*
 * Places a bone's display on the platform's display list and exchanges it in place. The stacking
 * position is known only to the container, so a swap reads it there before the old display leaves.
 */
#include "varesk/skeletal/display/NativeDisplayBridge.h"

namespace varesk::skeletal {

void NativeDisplayBridge::update(const platform::Matrix& matrix, const BoneTransform& transform,
                                 const platform::ColorTransform* colorTransform, bool visible) {
    platform::Matrix placed = matrix;
    // Moves the origin back by the transformed pivot. With a scale of 2, no skew, a pivotX of 10
    // and a tx of 100, tx becomes 80, and the pivot lands on 2 * 10 + 80 = 100.
    placed.tx -= matrix.a * transform.pivotX + matrix.c * transform.pivotY;
    placed.ty -= matrix.b * transform.pivotX + matrix.d * transform.pivotY;
    _display->set_matrix(placed);
    if (colorTransform) _display->set_colorTransform(*colorTransform);
    _display->set_visible(visible);
}

void NativeDisplayBridge::set_display(platform::DisplayObjectPtr display) {
    if (display == _display) return;
    if (_display && display) {
        // An armature that stands still is not composed again, and would show the newcomer at its own origin.
        display->set_matrix(_display->get_matrix());
        display->set_colorTransform(_display->get_colorTransform());
    }
    // Must precede the removal, after which the display has no parent to ask.
    platform::Sprite* container = _display ? _display->get_parent() : nullptr;
    const int index = container ? container->getChildIndex(*_display) : -1;
    removeDisplay();
    _display = std::move(display);
    if (container) addDisplay(*container, index);
}

void NativeDisplayBridge::addDisplay(platform::Sprite& container, int index) {
    if (_display) container.addChildAt(_display, index < 0 ? container.get_numChildren() : index);
}

void NativeDisplayBridge::removeDisplay() {
    if (_display) _display->removeFromParent();
}

}  // namespace varesk::skeletal
