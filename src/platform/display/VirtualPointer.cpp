/*
 * Resolves what lies under a position and sends it the events of a whole click. Ignored objects
 * are held weakly, so listing one doesn't keep it alive.
 */
#include "platform/display/VirtualPointer.h"

#include <algorithm>

#include "platform/display/Pointer.h"

namespace platform {

void VirtualPointer::ignore(DisplayObject& object) {
    const auto known = [&object](const auto& weak) { return weak.lock().get() == &object; };
    if (std::ranges::none_of(_ignored, known)) _ignored.push_back(object.weak_from_this());
}

void VirtualPointer::click() {
    std::vector<const DisplayObject*> ignored;
    for (const auto& weak : _ignored) ignored.push_back(weak.lock().get());
    // Copies, because a listener may destroy this pointer.
    const Point position = _position;
    // Looked up once, so all three events reach the same target even if a listener rearranges the
    // stage.
    const SpritePtr target = Pointer::targetAt(_stage, position, ignored);
    for (const auto type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK}) {
        Pointer::send(*target, MouseEvent(type), position);
    }
}

}  // namespace platform
