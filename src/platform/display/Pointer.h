#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"

namespace platform {

/// Turns what the mouse or a finger does, at points of the stage, into mouse events on the display list.
class Pointer {
public:
    explicit Pointer(Stage& stage) : _stage(stage) {}

    void moveTo(Point position);
    void press(Point position);
    void release(Point position);
    void turnWheel(double notches);
    /// The mouse left the window, or the finger the screen.
    void leave();
    /// Notices what has come or gone under a pointer that stands still.
    void refresh();

    void startDrag(DisplayObject& object);
    void stopDrag() { _dragged.reset(); }

    Point get_position() const { return _position; }
    bool get_showsHand() const;

    /// The sprite that takes the pointer at a point: the stage when no other does.
    static SpritePtr targetAt(Stage& stage, Point position, const std::vector<const DisplayObject*>& ignored = {});
    /// Completes `event` with the position and dispatches it. The caller holds the target.
    static void send(Sprite& target, MouseEvent event, Point position);

private:
    /// Finds the present target and sends the overs, outs and rolls that lead to it.
    SpritePtr track();
    void hover(const SpritePtr& target);
    void send(Sprite& target, std::string_view type, bool bubbles = true) const;
    Point positionBeside(const DisplayObject& object) const;

    Stage& _stage;
    Point _position, _dragOffset;
    std::vector<std::weak_ptr<Sprite>> _hovered;  // The target, then its ancestors.
    std::weak_ptr<Sprite> _pressed;
    std::weak_ptr<DisplayObject> _dragged;
    bool _inside = false, _down = false;
};

}  // namespace platform
