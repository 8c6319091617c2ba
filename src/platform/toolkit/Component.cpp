/*
 * Keeps a tree of components in step with the display tree. `_components` and `_parentComponent`
 * are plain pointers that own nothing; the hooks for added and removed children maintain them, and
 * the destructor cuts them. The setters for key, state and visibility compare first and invalidate
 * style or layout only on a real change. Child indexes count components alone and go through
 * `get_content`.
 */
#include "platform/toolkit/Component.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/toolkit/style/StyleSheet.h"
#include "platform/toolkit/style/Values.h"

namespace platform::toolkit {

Component::Component(std::string type) : _key{std::move(type), {}, {}} {}

// Children that are held elsewhere can outlive this component, so their links back to it are
// cleared.
Component::~Component() {
    for (Component* child : _components) child->_parentComponent = nullptr;
}

void Component::set_id(std::string id) {
    if (id == _key.id) return;
    set_name(id);
    _key.id = std::move(id);
    invalidateStyle();
}

void Component::set_styleName(std::string styleName) {
    if (styleName == _key.styleName) return;
    _key.styleName = std::move(styleName);
    invalidateStyle();
}

// A disabled ancestor disables everything below it, while each component keeps its own flag for
// when the ancestor is enabled again.
bool Component::get_disabled() const {
    return _disabled || (_parentComponent && _parentComponent->get_disabled());
}

void Component::set_disabled(bool disabled) {
    if (std::exchange(_disabled, disabled) != disabled) invalidateStyle();
}

void Component::set_pointerState(ControlState state) {
    if (std::exchange(_pointerState, state) != state) invalidateStyle();
}

void Component::set_visible(bool visible) {
    if (visible == get_visible()) return;
    Sprite::set_visible(visible);
    invalidateLayout();
}

void Component::setAttribute(std::string_view name, std::string_view value) {
    if (name == "id") return set_id(std::string(value));
    if (name == "styleName") return set_styleName(std::string(value));
    if (name == "text") return set_text(value);
    // Positions given as attributes count from the slot: with `_slot.x` at 10, "5" gives an x of
    // 15.
    if (name == "x") return set_x(_slot.x + parseNumber(value));
    if (name == "y") return set_y(_slot.y + parseNumber(value));
    if (name == "alpha") return set_alpha(parseNumber(value));
    if (name == "visible") return set_visible(parseBoolean(value));
    if (name == "disabled") return set_disabled(parseBoolean(value));
    if (name == "mouseEnabled") {
        set_mouseEnabled(parseBoolean(value));
        return set_mouseChildren(get_mouseEnabled());
    }
    // Any other name is taken for a style property and handed on in a style that holds nothing
    // else.
    Style style;
    style.set(name, value);
    setStyle(style);
}

void Component::notify(UIHandler handler) {
    if (!handler) return;
    // Holds a shared pointer for the length of the call, so the handler may drop the last other
    // one. The handler itself is a copy and may be replaced while it runs.
    const auto self = weak_from_this().lock();
    UIEvent event{*this};
    handler(event);
}

// The display list may hold children that are no components, so the index is translated: with a
// bitmap at 0 and components at 1 and 2, component index 1 becomes display index 2. An index out
// of range appends.
void Component::addComponentAt(const ComponentPtr& child, int index) {
    Component& content = get_content();
    if (index < 0 || index >= get_numComponents()) return content.addChild(child);
    content.addChildAt(child, content.getChildIndex(getComponentAt(index)));
}

// Does nothing for a component outside the content. Disposal comes first, while the child still
// has its parent.
void Component::removeComponent(Component& child) {
    if (child._parentComponent != &get_content()) return;
    child.dispose();
    child.removeFromParent();
}

void Component::removeAllComponents() {
    while (get_numComponents() > 0) removeComponentAt(get_numComponents() - 1);
}

Component& Component::getComponentAt(int index) {
    if (index < 0 || index >= get_numComponents()) throw Error("{} \"{}\" has no child {}", _key.type, _key.id, index);
    return *get_content()._components[static_cast<std::size_t>(index)];
}

// The loop walks `_components` itself, so a child must not add or remove siblings while it is
// disposed.
void Component::dispose() {
    for (Component* child : _components) child->dispose();
}

// Searches depth first, a component before its children. One with the right id but of an unwanted
// kind does not end the search.
Component* Component::find(std::string_view id, bool (*isWanted)(const Component*)) {
    if (_key.id == id && isWanted(this)) return this;
    for (Component* child : _components) {
        if (Component* found = child->find(id, isWanted)) return found;
    }
    return nullptr;
}

// Climbs to the nearest component that has a `_source` to name in the message, or to the topmost
// if none has.
void Component::failForComponent(std::string_view id) const {
    const Component* named = this;
    while (named->_source.empty() && named->_parentComponent) named = named->_parentComponent;
    throw Error("{}: no component \"{}\" of the expected kind", named->_source, id);
}

void Component::onChildAdded(const DisplayObjectPtr& child) {
    auto* component = dynamic_cast<Component*>(child.get());
    if (!component) return;
    // Rebuilt from the display list and not appended to, because the child may have been inserted
    // at any index.
    collectComponents();
    component->_parentComponent = this;
    component->invalidateStyle();
}

void Component::onChildRemoved(const DisplayObjectPtr& child) {
    auto* component = dynamic_cast<Component*>(child.get());
    if (!component) return;
    std::erase(_components, component);
    component->_parentComponent = nullptr;
    component->invalidateStyle();
    // The child's link is cut by now, so this component has to invalidate its own layout.
    invalidateLayout();
}

void Component::collectComponents() {
    _components.clear();
    for (const auto& child : get_children()) {
        if (auto* component = dynamic_cast<Component*>(child.get())) _components.push_back(component);
    }
}

}  // namespace platform::toolkit
