/*
 * Sizes and places a component tree on demand. Changes mark a component and its ancestors dirty;
 * the next reader calls `settle`, which climbs to the root, refreshes the styles and lays the tree
 * out from the top. A parent measures its children through `naturalWidth` and `naturalHeight`,
 * then `arrange` gives them slots, and `place` and `layOut` repeat this one level down.
 */
#include <algorithm>
#include <cmath>

#include "platform/core/Scheduler.h"
#include "platform/display/Stage.h"
#include "platform/toolkit/Component.h"

namespace platform::toolkit {

// An unset alignment counts as the start. `spare` may be negative: 140 pixels centred in 100 start
// at -20.
double alignedOffset(std::optional<Align> align, double spare) {
    return align == Align::CENTER ? spare / 2 : align == Align::END ? spare : 0;
}

double Component::get_width() const {
    settle();
    return _size.x * std::abs(get_scaleX());
}

double Component::get_height() const {
    settle();
    return _size.y * std::abs(get_scaleY());
}

void Component::set_width(double width) {
    setStyle({.width = Length{width}});
}

void Component::set_height(double height) {
    setStyle({.height = Length{height}});
}

Point Component::get_stageCenter() const {
    settle();
    return localToGlobal(_size * 0.5);
}

std::optional<Rectangle> Component::measure(const Matrix& transform) const {
    settle();
    return transform.transformBounds({0, 0, _size.x, _size.y});
}

void Component::paintContent(Painter& painter, const PaintState& state) const {
    settle();
    Sprite::paintContent(painter, state);
}

ScopedHandle Component::listenToResize(std::function<void()> listener) {
    // The weak pointer keeps a listener from prolonging the component's life. `heard` starts
    // empty, which differs from any size, so the first frame already calls `listener`.
    return Scheduler::get_instance().everyFrame([weak = std::weak_ptr(as<Component>()), listener = std::move(listener),
                                                 heard = std::optional<Point>()]() mutable {
        const auto self = weak.lock();
        if (!self) return;
        self->settle();
        if (std::exchange(heard, self->_size) != self->_size) listener();
    });
}

void Component::markDirty() {
    _layoutDirty = true;
    _naturalWidth.reset();
    _naturalHeight.reset();
}

void Component::invalidateLayout() {
    // The root must be marked too, since `settle` tests its flag alone, and an ancestor's cached
    // natural size may depend on this component.
    for (Component* step = this; step; step = step->_parentComponent) step->markDirty();
}

void Component::settle() const {
    // Style and layout are caches of what has been set, so even a reader may bring them up to date.
    auto* top = const_cast<Component*>(this);
    while (top->_parentComponent) top = top->_parentComponent;
    if (!top->_layoutDirty || top->_settling) return;

    // Getters used during the pass come back here; the flag makes them return the values so far
    // instead of starting a second pass.
    top->_settling = true;
    const ScopedHandle done([top] { top->_settling = false; });
    top->refreshStyles(false);
    top->layOutUnplaced({Stage::WIDTH, Stage::HEIGHT});
}

double Component::naturalWidth() const {
    if (isFixed(_style.width)) return _style.width->value;
    if (!_naturalWidth) {
        _naturalWidth = _style.get_paddingX() + (_style.autoSize == false ? 0 : contentWidth());
        _measured = true;
    }
    return *_naturalWidth;
}

double Component::naturalHeight(double width) const {
    if (isFixed(_style.height)) return _style.height->value;
    // One width is remembered. Asked at 100 with 10 of horizontal padding, the content is measured
    // at 90; asking at 120 measures it again.
    if (!_naturalHeight || _naturalHeight->width != width) {
        const double content =
            _style.autoSize == false ? 0 : contentHeight(std::max(0.0, width - _style.get_paddingX()));
        _naturalHeight = {width, _style.get_paddingY() + content};
        _measured = true;
    }
    return _naturalHeight->height;
}

double Component::widthIn(double room) const {
    // In a room of 200, 50 percent gives 100 and a natural 300 is cut to 200, but a fixed 300
    // stays.
    if (isPercent(_style.width)) return room * _style.width->value / 100;
    // A parent without width is only a point to align on, and limits nothing.
    return isFixed(_style.width) || room <= 0 ? naturalWidth() : std::min(naturalWidth(), room);
}

double Component::heightIn(double room, double width) const {
    return isPercent(_style.height) ? room * _style.height->value / 100 : naturalHeight(width);
}

void Component::place(const Rectangle& slot) {
    // Moves by the change of slot, not to the slot, so an offset set through x survives: x 15 in a
    // slot at 10 becomes 35 when the slot moves to 30.
    const Point shift = slot.get_topLeft() - std::exchange(_slot, slot.get_topLeft());
    set_position(get_x() + shift.x, get_y() + shift.y);
    layOut({slot.width, slot.height});
}

double Component::leftIn(const Rectangle& room, double width) const {
    return room.x +
           alignedOffset(_style.alignX ? _style.alignX : _parentComponent->_style.horizontalAlign, room.width - width);
}

double Component::topIn(const Rectangle& room, double height) const {
    return room.y +
           alignedOffset(_style.alignY ? _style.alignY : _parentComponent->_style.verticalAlign, room.height - height);
}

void Component::placeIn(const Rectangle& room) {
    const double width = widthIn(room.width), height = heightIn(room.height, width);
    place({leftIn(room, width), topIn(room, height), width, height});
}

// For the root and for hidden children, which have no slot: the position stays as it is, and a
// natural width is not cut to the room.
void Component::layOutUnplaced(Point room) {
    const double width = isPercent(_style.width) ? widthIn(room.x) : naturalWidth();
    layOut({width, heightIn(room.y, width)});
}

void Component::layOut(Point size) {
    if (size == _size && !_layoutDirty && !_measured) return;
    _size = size;
    _background.draw(_style, size, _catchesPointer);
    const Point room{std::max(0.0, size.x - _style.get_paddingX()), std::max(0.0, size.y - _style.get_paddingY())};
    arrange({_style.paddingLeft.value_or(0), _style.paddingTop.value_or(0), room.x, room.y});
    // Hidden children take no room, but their sizes can still be read.
    for (Component* child : _components) {
        if (!child->get_visible()) child->layOutUnplaced(room);
    }
    // Cleared last, so that an error in `arrange` leaves the component dirty for the next pass.
    _layoutDirty = _measured = false;
}

double Component::contentWidth() const {
    double width = 0;
    for (const Component* child : visibleComponents()) width = std::max(width, child->naturalWidth());
    return width;
}

double Component::contentHeight(double width) const {
    double height = 0;
    for (const Component* child : visibleComponents()) {
        height = std::max(height, child->naturalHeight(child->widthIn(width)));
    }
    return height;
}

void Component::arrange(const Rectangle& inner) {
    for (Component* child : visibleComponents()) child->placeIn(inner);
}

}  // namespace platform::toolkit
