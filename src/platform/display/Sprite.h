#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

class Graphics;

/// A display container: its own vector drawing, and above it the children from bottom to top.
/// Only sprites are the targets of mouse events; a bitmap or shape under the pointer counts as its parent.
class Sprite : public DisplayObject {
public:
    Sprite();
    ~Sprite() override;

    /// Puts `child` on top, taking it from its former parent.
    void addChild(DisplayObjectPtr child);
    /// An index past the end means on top.
    void addChildAt(DisplayObjectPtr child, int index);
    /// Makes a `T` and puts it on top.
    template <class T, class... Arguments>
    std::shared_ptr<T> addNew(Arguments&&... arguments) {
        auto child = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        addChild(child);
        return child;
    }
    /// Does nothing when `child` is no child of this.
    void removeChild(DisplayObject& child);
    void removeChild(const DisplayObjectPtr& child);
    void removeChildAt(int index);
    void removeChildren();

    int get_numChildren() const { return static_cast<int>(_children.size()); }
    /// Copy the list before adding or removing children in a loop over it.
    const std::vector<DisplayObjectPtr>& get_children() const { return _children; }
    const DisplayObjectPtr& getChildAt(int index) const;
    /// -1 when `child` is no child of this.
    int getChildIndex(const DisplayObject& child) const;
    void setChildIndex(DisplayObject& child, int index);
    void swapChildren(DisplayObject& first, DisplayObject& second);
    /// Whether `object` is this or lies anywhere below it.
    bool contains(const DisplayObject& object) const;

    /// The first direct child of that name, or null.
    DisplayObjectPtr getChildByName(std::string_view name) const;
    /// As `getChildByName`, and null as well when the child is no `T`.
    template <class T>
    std::shared_ptr<T> findChild(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(getChildByName(name));
    }
    /// As `findChild`, but a missing child is an `Error` that names it and this container.
    template <class T = Sprite>
    std::shared_ptr<T> child(std::string_view name) const {
        auto found = findChild<T>(name);
        if (!found) failForChild(name);
        return found;
    }

    Graphics& get_graphics();

    /// When off, the sprite itself is the target wherever its children are hit.
    bool get_mouseChildren() const { return _mouseChildren; }
    void set_mouseChildren(bool enabled) { _mouseChildren = enabled; }
    /// The topmost sprite that takes the pointer at a point of this one's coordinates, passing over `ignored`.
    Sprite* findMouseTarget(Point local, const std::vector<const DisplayObject*>& ignored = {});

protected:
    /// Called after a child has come or gone, by whichever operation.
    virtual void onChildAdded(const DisplayObjectPtr& /*child*/) {}
    virtual void onChildRemoved(const DisplayObjectPtr& /*child*/) {}

    void broadcast(std::string_view type) override;
    std::optional<Rectangle> measure(const Matrix& transform) const override;
    bool covers(Point local) const override;
    void paintContent(Painter& painter, const PaintState& state) const override;

private:
    [[noreturn]] void failForChild(std::string_view name) const;
    std::size_t requireIndex(const DisplayObject& child) const;

    std::vector<DisplayObjectPtr> _children;
    std::unique_ptr<Graphics> _graphics;  // Made on first use: most sprites draw nothing themselves.
    bool _mouseChildren = true;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace platform
