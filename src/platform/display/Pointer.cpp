/*
 * Turns raw pointer input into mouse events for the sprite under the pointer. Moves, presses,
 * releases and the wheel look the target up through `track`, which lets `hover` send the out and
 * over events before the event itself goes out. Sprites are remembered by weak pointers only, so
 * hovering, pressing or dragging keeps none alive.
 */
#include "platform/display/Pointer.h"

#include <algorithm>

#include "platform/display/Stage.h"

namespace platform {

SpritePtr Pointer::targetAt(Stage& stage, Point position, const std::vector<const DisplayObject*>& ignored) {
    const bool onStage = Rectangle{0, 0, Stage::WIDTH, Stage::HEIGHT}.contains(position);
    Sprite* target = onStage ? stage.findMouseTarget(position, ignored) : nullptr;
    // Outside the stage, or where nothing is hit, the stage itself is the target, so callers can
    // use the result without a null check.
    return (target ? target : &stage)->as<Sprite>();
}

void Pointer::send(Sprite& target, MouseEvent event, Point position) {
    const Point local = target.globalToLocal(position);
    event.stageX = position.x;
    event.stageY = position.y;
    event.localX = local.x;
    event.localY = local.y;
    target.dispatchEvent(event);
}

void Pointer::send(Sprite& target, std::string_view type, bool bubbles) const {
    MouseEvent event(type, bubbles);
    // Reads the state at the time of sending, so `press` and `release` change `_down` before they
    // send.
    event.buttonDown = _down;
    send(target, event, _position);
}

void Pointer::moveTo(Point position) {
    // After `leave`, even the same position counts as a move, as the pointer comes in again.
    if (_inside && position == _position) return;
    _position = position;
    _inside = true;
    // Moves the dragged object before looking for the target, which is then found with the object
    // in its new place.
    if (const auto dragged = _dragged.lock()) {
        const Point place = positionBeside(*dragged) + _dragOffset;
        dragged->set_position(place.x, place.y);
    }
    send(*track(), MouseEvent::MOUSE_MOVE);
}

void Pointer::press(Point position) {
    moveTo(position);
    // Looked up again, since `moveTo` may have done nothing, or its handlers may have changed what
    // lies under the pointer.
    const SpritePtr target = track();
    _down = true;
    _pressed = target;
    send(*target, MouseEvent::MOUSE_DOWN);
}

void Pointer::release(Point position) {
    moveTo(position);
    const SpritePtr target = track();
    _down = false;
    // Forgets the press whatever the outcome. A pressed sprite that is gone gives null, which does
    // not equal the target.
    const bool clicked = std::exchange(_pressed, {}).lock() == target;
    send(*target, MouseEvent::MOUSE_UP);
    // A handler of MOUSE_UP may have taken the target off the stage; then no click follows.
    if (clicked && target->get_stage()) send(*target, MouseEvent::CLICK);
}

void Pointer::turnWheel(double notches) {
    MouseEvent event(MouseEvent::MOUSE_WHEEL);
    event.delta = notches;
    send(*track(), event, _position);
}

void Pointer::leave() {
    if (!std::exchange(_inside, false)) return;
    hover(nullptr);
    _stage.dispatchEvent(Event(Stage::MOUSE_LEAVE));
}

void Pointer::refresh() {
    if (_inside) track();
}

SpritePtr Pointer::track() {
    SpritePtr target = targetAt(_stage, _position);
    hover(target);
    return target;
}

void Pointer::hover(const SpritePtr& target) {
    const SpritePtr former = _hovered.empty() ? nullptr : _hovered.front().lock();
    // When the former target is gone and there is no new one, its parents may still live and need
    // their ROLL_OUT, so only an empty list ends here.
    if (former == target && (target || _hovered.empty())) return;

    // Strong pointers keep both chains alive while handlers run.
    std::vector<SpritePtr> before, after;
    for (const auto& weak : _hovered) {
        if (auto sprite = weak.lock()) before.push_back(std::move(sprite));
    }
    for (Sprite* sprite = target.get(); sprite; sprite = sprite->get_parent()) after.push_back(sprite->as<Sprite>());
    // Updated before anything is sent, so a handler that leads back here finds the new state.
    _hovered.assign(after.begin(), after.end());

    if (former) send(*former, MouseEvent::MOUSE_OUT);
    for (const auto& sprite : before) {
        // Sprites in both chains get no roll: between two children of one panel, the panel hears
        // neither ROLL_OUT nor ROLL_OVER.
        if (std::ranges::count(after, sprite) == 0) send(*sprite, MouseEvent::ROLL_OUT, false);
    }
    for (auto sprite = after.rbegin(); sprite != after.rend(); ++sprite) {
        if (std::ranges::count(before, *sprite) == 0) send(**sprite, MouseEvent::ROLL_OVER, false);
    }
    if (target) send(*target, MouseEvent::MOUSE_OVER);
}

bool Pointer::get_showsHand() const {
    return std::ranges::any_of(_hovered, [](const auto& weak) {
        const SpritePtr sprite = weak.lock();
        return sprite && sprite->get_buttonMode();
    });
}

void Pointer::startDrag(DisplayObject& object) {
    _dragged = object.weak_from_this();
    // Keeps the grip. An object at (100, 50) taken at (110, 60) has the offset (-10, -10), so a
    // pointer at (130, 60) puts it at (120, 50).
    _dragOffset = Point{object.get_x(), object.get_y()} - positionBeside(object);
}

Point Pointer::positionBeside(const DisplayObject& object) const {
    // An object's position is in its parent's coordinates, so the pointer is converted to those.
    return object.get_parent() ? object.get_parent()->globalToLocal(_position) : _position;
}

}  // namespace platform
