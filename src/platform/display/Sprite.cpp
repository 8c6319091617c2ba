/*
 * Keeps children in an ordered list, bottom to top, and walks it to paint, measure, hit-test and
 * broadcast. The list shares ownership of the children, while `_parent` is a plain pointer back,
 * so the two must change together. Painting and measuring carry a matrix down the tree; hit tests
 * carry the point down through inverted matrices. Adding and removing settle the list and the
 * parent first, then call the hook, then broadcast, so listeners see the finished change.
 */
#include "platform/display/Sprite.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/display/Graphics.h"
#include "platform/display/OpaqueCover.h"
#include "platform/display/Painter.h"

namespace platform {
namespace {

/// A point of the parent in the child's coordinates; none when the child is hidden or scaled to nothing.
std::optional<Point> pointIn(const DisplayObject& child, Point point) {
    if (!child.get_visible() || !child.get_inFrame()) return std::nullopt;
    const Matrix matrix = child.get_contentMatrix();
    // A zero determinant has no inverse: a horizontal scale of 0 makes `a` and `b` 0, and so both
    // products.
    if (matrix.a * matrix.d == matrix.b * matrix.c) return std::nullopt;
    return matrix.inverted().transformPoint(point);
}

}  // namespace

Sprite::Sprite() = default;

Sprite::~Sprite() {
    // Others may hold a child for longer than this sprite lives, and its plain pointer would
    // dangle.
    for (const auto& child : _children) child->_parent = nullptr;
}

void Sprite::addChild(DisplayObjectPtr child) {
    addChildAt(std::move(child), get_numChildren());
}

void Sprite::addChildAt(DisplayObjectPtr child, int index) {
    if (!child) throw Error("{}: cannot add a null child", toString());
    // A child that is already here just moves: no hook is called and no event is sent.
    if (child->_parent == this) return setChildIndex(*child, index);
    // An object placed below itself would close a ring, and walks up the parents would not end.
    for (const DisplayObject* above = this; above; above = above->_parent) {
        if (above == child.get()) throw Error("{}: cannot add an object to itself or to what it holds", toString());
    }
    while (child->_parent) child->removeFromParent();  // A listener of the removal may give it another parent.
    // Clamped after the removals above, whose listeners may have changed this list. An index of -1
    // means the bottom.
    _children.insert(_children.begin() + std::clamp(index, 0, get_numChildren()), child);
    child->_parent = this;
    onChildAdded(child);
    if (child->get_stage()) child->broadcast(Event::ADDED_TO_STAGE);
}

void Sprite::removeChild(DisplayObject& child) {
    if (child._parent == this) removeChildAt(getChildIndex(child));
}

void Sprite::removeChild(const DisplayObjectPtr& child) {
    if (child) removeChild(*child);
}

void Sprite::removeChildAt(int index) {
    // Throws on a bad index before anything changes. The copy keeps the child alive when the list
    // was its last owner.
    const DisplayObjectPtr child = getChildAt(index);
    // Asked before the hook runs, since the hook may take this sprite itself off the stage.
    const bool wasOnStage = get_stage() != nullptr;
    _children.erase(_children.begin() + index);
    child->_parent = nullptr;
    onChildRemoved(child);
    if (wasOnStage) child->broadcast(Event::REMOVED_FROM_STAGE);
}

// Takes the top child first, which shifts no other, and looks at the list anew each round because
// listeners may change it.
void Sprite::removeChildren() {
    while (!_children.empty()) removeChildAt(get_numChildren() - 1);
}

const DisplayObjectPtr& Sprite::getChildAt(int index) const {
    if (index < 0 || index >= get_numChildren()) throw Error("{}: no child at index {}", toString(), index);
    return _children[index];
}

int Sprite::getChildIndex(const DisplayObject& child) const {
    const auto found = std::ranges::find(_children, &child, &DisplayObjectPtr::get);
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

// Throws before the conversion to an unsigned type, so the -1 of a stranger does not become a huge
// index.
std::size_t Sprite::requireIndex(const DisplayObject& child) const {
    if (child._parent != this) failForChild(child.get_name());
    return getChildIndex(child);
}

// The index counts places after the child is taken out: in A, B, C, moving A to 1 gives B, A, C.
// The clamp uses the shortened list, so the old child count still means on top.
void Sprite::setChildIndex(DisplayObject& child, int index) {
    const auto from = _children.begin() + requireIndex(child);
    DisplayObjectPtr moved = std::move(*from);
    _children.erase(from);
    _children.insert(_children.begin() + std::clamp(index, 0, get_numChildren()), std::move(moved));
}

void Sprite::swapChildren(DisplayObject& first, DisplayObject& second) {
    // Both indices are found before anything moves, so a stranger throws and leaves the order as
    // it was.
    std::swap(_children[requireIndex(first)], _children[requireIndex(second)]);
}

bool Sprite::contains(const DisplayObject& object) const {
    // Climbs from the object towards the root, so the cost grows with depth and not with the
    // number of children.
    return &object == this || (object._parent && contains(*object._parent));
}

DisplayObjectPtr Sprite::getChildByName(std::string_view name) const {
    const auto found = std::ranges::find_if(_children, [name](const auto& child) { return child->_name == name; });
    return found == _children.end() ? nullptr : *found;
}

void Sprite::failForChild(std::string_view name) const {
    throw Error("{}: no child named \"{}\" of the expected kind", toString(), name);
}

Graphics& Sprite::get_graphics() {
    if (!_graphics) _graphics = std::make_unique<Graphics>();
    return *_graphics;
}

Sprite* Sprite::findMouseTarget(Point local, const std::vector<const DisplayObject*>& ignored) {
    if (get_scrollRect() && !get_scrollRect()->contains(local)) return nullptr;
    // The children still count as hit area here, through `covers`, but none of them can become the
    // target.
    if (!_mouseChildren) return get_mouseEnabled() && covers(local) ? this : nullptr;

    for (auto next = _children.rbegin(); next != _children.rend(); ++next) {
        DisplayObject& child = **next;
        const auto point = pointIn(child, local);
        if (!point || std::ranges::count(ignored, &child) > 0) continue;
        if (auto* sprite = dynamic_cast<Sprite*>(&child)) {
            // A sprite that yields no target blocks nothing: the search goes on with the siblings
            // beneath it. Its children are asked even when its own mouse switch is off.
            if (Sprite* target = sprite->findMouseTarget(*point, ignored)) return target;
        } else if (get_mouseEnabled() && child.get_mouseEnabled() && child.coversClipped(*point)) {
            return this;
        }
    }
    // The sprite's own drawing lies beneath its children, so it is asked last.
    return get_mouseEnabled() && _graphics && _graphics->covers(local) ? this : nullptr;
}

void Sprite::broadcast(std::string_view type) {
    // Those that this sprite's listener adds hear of the stage by being added.
    const std::vector<DisplayObjectPtr> children = _children;
    DisplayObject::broadcast(type);
    for (const auto& child : children) {
        // A child that an earlier listener took away is passed over; the copied list keeps it
        // alive until then.
        if (child->_parent == this) child->broadcast(type);
    }
}

std::optional<Rectangle> Sprite::measure(const Matrix& transform) const {
    std::optional<Rectangle> bounds;
    if (const auto ink = _graphics ? _graphics->get_inkBounds() : std::nullopt)
        bounds = transform.transformBounds(*ink);
    for (const auto& child : _children) {
        if (!child->_inFrame) continue;
        // The full transform goes down to each child, because boxing first and rotating the box
        // later would give larger bounds.
        const auto box = child->measureClipped(child->get_contentMatrix().then(transform));
        // An absent box is skipped, as an empty one at the origin would stretch the bounds.
        if (box) bounds = bounds ? bounds->united(*box) : box;
    }
    return bounds;
}

bool Sprite::covers(Point local) const {
    // Mouse switches play no part here: this tells what is drawn at the point, not who takes the
    // pointer.
    return (_graphics && _graphics->covers(local)) || std::ranges::any_of(_children, [local](const auto& child) {
               const auto point = pointIn(*child, local);
               return point && child->coversClipped(*point);
           });
}

void Sprite::paintContent(Painter& painter, const PaintState& state) const {
    // Beneath a cover, only the way up to it is painted.
    const DisplayObject* firstPainted = state.covers ? state.covers->firstPaintedChild(*this) : nullptr;
    if (_graphics && !firstPainted) _graphics->paint(painter, state);
    // With children A, B, C and B as the first painted, A and the sprite's own drawing are left
    // out.
    auto child = firstPainted ? std::ranges::find(_children, firstPainted, &DisplayObjectPtr::get) : _children.begin();
    for (; child != _children.end(); ++child) {
        const DisplayObject& shown = **child;
        if (!shown._visible || !shown._inFrame) continue;
        // The child's matrix applies first and the parent's after it; the other order would move
        // the child along the wrong axes.
        PaintState inner{shown.get_contentMatrix().then(state.matrix), state.color, state.covers};
        inner.color.concat(shown._color);
        // Without opacity the whole subtree is skipped.
        if (inner.color.get_opacity() > 0) shown.paint(painter, inner);
    }
}

}  // namespace platform
