#pragma once

#include <string_view>

#include "platform/core/Scope.h"
#include "platform/display/Sprite.h"

namespace platform {

/// A framed parchment with a title and a close button, over a veil that keeps the pointer from the game beneath. It
/// belongs directly on the stage; when it closes it leaves the stage and dispatches `Event::COMPLETE`.
class OverlayWindow : public Sprite {
public:
    OverlayWindow(std::string_view title, const Rectangle& frame);

    void close();

protected:
    Scope _scope;

private:
    void addFrame(const Rectangle& frame);
    void addRibbon(std::string_view title, Point centre);
    void addCloseButton(Point centre);
};

}  // namespace platform
