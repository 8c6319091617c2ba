#pragma once

#include <cstdint>

#include "platform/core/Scope.h"
#include "platform/display/Sprite.h"

namespace platform {
class MouseEvent;
}

namespace varesk {

/// Scrolls a container up and down inside a viewport, by dragging, flinging and the wheel. An unseen touch area over
/// the viewport takes the pointer and passes plain taps on to the content.
class ScrollController {
public:
    /// The target must already have its parent and its position.
    ScrollController(platform::SpritePtr target, const platform::Rectangle& viewPort);

    /// Keeps the viewport within the content and shows it.
    void updateScrollRect();
    /// The bounds of all of the object's content, whatever its viewport shows.
    static platform::Rectangle getFullBounds(const platform::DisplayObject& object) {
        return object.getContentBounds();
    }
    void destroy();

private:
    void onDown(const platform::MouseEvent& event);
    void onMove(const platform::MouseEvent& event);
    void onUp(const platform::MouseEvent& event);
    void onClick(const platform::MouseEvent& event);
    void onWheel(const platform::MouseEvent& event);
    bool hasDragged(const platform::MouseEvent& event) const;

    platform::SpritePtr _target;
    platform::SpritePtr _touchArea;
    platform::Rectangle _viewPort;
    bool _isDown = false;
    platform::Point _downFrom;
    double _initialY = 0;
    std::int64_t _initialTime = -1;
    platform::Scope _scope;
};

}  // namespace varesk
