#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/toolkit/Background.h"
#include "platform/toolkit/UIEvent.h"
#include "platform/toolkit/VisibleOnly.h"
#include "platform/toolkit/style/Selector.h"
#include "platform/toolkit/style/Style.h"

namespace platform::toolkit {

class StyleSheet;
using ComponentPtr = std::shared_ptr<Component>;

/// A sprite that takes its look from style rules and its size and place from a layout (docs/layouts.md).
/// Changes only mark the tree; it is styled and laid out when it is next measured, drawn or hit-tested.
/// The base lays its children over one another.
class Component : public Sprite {
public:
    /// `type` is the name by which style rules know the class.
    explicit Component(std::string type);
    ~Component() override;

    const std::string& get_id() const { return _key.id; }
    /// Also the display object's name.
    void set_id(std::string id);
    const std::string& get_styleName() const { return _key.styleName; }
    void set_styleName(std::string styleName);
    /// What a text or a control shows; for a section of an accordion, its title.
    const std::string& get_text() const { return _text; }
    virtual void set_text(std::string_view text) { _text = text; }
    /// True as well inside a disabled component.
    bool get_disabled() const;
    void set_disabled(bool disabled);
    void set_visible(bool visible) override;
    /// Sets one attribute as a layout file does. An unknown name or a malformed value is an `Error`.
    virtual void setAttribute(std::string_view name, std::string_view value);

    /// Records the layout file that this tree was built from, for error messages.
    void set_source(std::string_view source) { _source = source; }

    /// A note for the owner's own use.
    std::string userData;

    /// The laid-out size. Setting it fixes that side; it does not scale.
    double get_width() const override;
    void set_width(double width) override;
    double get_height() const override;
    void set_height(double height) override;
    /// The middle of the component in stage coordinates.
    Point get_stageCenter() const;
    /// Lays the whole tree out now. Only needed to meet its errors early.
    void validateNow() const { settle(); }
    /// Calls `listener` between frames whenever the size differs from the one it last heard of, at first none.
    ScopedHandle listenToResize(std::function<void()> listener);

    /// The properties in force, in the current state.
    const Style& get_style() const;
    /// Sets the properties that `style` sets, over those of the rules: `setStyle({.color = 0xFF0000})`.
    void setStyle(const Style& style);
    void set_color(std::uint32_t color);
    void set_backgroundImage(std::string assetId);
    /// Adds rules that hold for this component and everything in it. `source` names the text in an error.
    void addStyleRules(std::string_view rules, std::string_view source);

    void addComponent(const ComponentPtr& child) { addComponentAt(child, -1); }
    /// An index outside the list means last.
    virtual void addComponentAt(const ComponentPtr& child, int index);
    /// Removes and disposes a child; one that lies elsewhere is left alone.
    void removeComponent(Component& child);
    void removeComponentAt(int index) { removeComponent(getComponentAt(index)); }
    void removeAllComponents();
    int get_numComponents() { return static_cast<int>(get_content()._components.size()); }
    Component& getComponentAt(int index);
    /// Drops the handlers of this component and of all in it.
    virtual void dispose();

    /// The first `T` with that id, looking at this component and then at all in it; null when there is none.
    template <class T = Component>
    std::shared_ptr<T> findComponent(std::string_view id) {
        Component* found = find(id, [](const Component* other) { return dynamic_cast<const T*>(other) != nullptr; });
        return found ? found->as<T>() : nullptr;
    }
    /// As `findComponent`, but a missing component is an `Error` that names it and the layout file.
    template <class T = Component>
    T& require(std::string_view id) {
        const auto found = findComponent<T>(id);
        if (!found) failForComponent(id);
        return *found;
    }

    Component* get_parentComponent() const { return _parentComponent; }
    /// The direct children that are components, a control's own parts included.
    const std::vector<Component*>& get_components() const { return _components; }

    // What a container asks of its children while it is being laid out.

    /// The size that the component asks for; one with a percentage asks for what its content needs.
    double naturalWidth() const;
    double naturalHeight(double width) const;
    /// The size that the component takes when it is offered `room`.
    double widthIn(double room) const;
    double heightIn(double room, double width) const;
    /// Where the component goes in `room`, aligned as it asks or else as its parent does.
    double leftIn(const Rectangle& room, double width) const;
    double topIn(const Rectangle& room, double height) const;
    void place(const Rectangle& slot);
    void placeIn(const Rectangle& room);
    /// How far x and y have been moved from the slot.
    Point get_shift() const { return Point{get_x(), get_y()} - _slot; }

protected:
    /// The size of the content, without padding.
    virtual double contentWidth() const;
    virtual double contentHeight(double width) const;
    /// Places the content in the area within the padding.
    virtual void arrange(const Rectangle& inner);
    /// Hands a changed style on to what draws the component.
    virtual void applyStyle() {}
    /// The component that holds the children added from outside.
    virtual Component& get_content() { return *this; }

    VisibleOnly<Component> visibleComponents() const { return {_components}; }
    void invalidateLayout();
    void set_pointerState(ControlState state);
    /// Calls a handler, which may replace itself or take the component down.
    void notify(UIHandler handler);

    void settle() const override;
    void onChildAdded(const DisplayObjectPtr& child) override;
    void onChildRemoved(const DisplayObjectPtr& child) override;
    std::optional<Rectangle> measure(const Matrix& transform) const override;
    void paintContent(Painter& painter, const PaintState& state) const override;

    /// The class's own properties, below all rules. For constructors to set.
    Style _defaults;
    /// Makes the whole area take the pointer, drawn or not. For constructors to set.
    bool _catchesPointer = false;

private:
    struct MeasuredHeight {
        double width, height;
    };

    Component* find(std::string_view id, bool (*isWanted)(const Component*));
    [[noreturn]] void failForComponent(std::string_view id) const;
    void collectComponents();

    void invalidateStyle();
    void markDirty();
    void refreshStyles(bool forced);
    Style computeStyle() const;
    void layOut(Point size);
    void layOutUnplaced(Point room);

    StyleKey _key;
    std::string _text, _source;
    Style _ownStyle, _style;
    std::unique_ptr<StyleSheet> _rules;
    Background _background{*this};
    Component* _parentComponent = nullptr;
    std::vector<Component*> _components;  ///< Owned as children of the sprite.
    Point _slot, _size;
    mutable std::optional<double> _naturalWidth;
    mutable std::optional<MeasuredHeight> _naturalHeight;
    ControlState _pointerState = ControlState::NORMAL;
    bool _disabled = false, _styleDirty = true, _layoutDirty = true, _settling = false;
    mutable bool _measured = false;  ///< Since it was last arranged; measuring may disturb the content.
};

/// Where something starts that leaves `spare` pixels of its room unused.
double alignedOffset(std::optional<Align> align, double spare);

}  // namespace platform::toolkit
