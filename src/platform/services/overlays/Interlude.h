#pragma once

#include <cstdint>
#include <memory>

#include "platform/services/overlays/OverlayWindow.h"

namespace platform {

class Shape;
class TextField;

/// An hourglass that runs out in a few seconds and then closes its window.
class Interlude : public OverlayWindow {
public:
    static constexpr double SECONDS = 5;

    Interlude();

    /// Whether it ran to its end rather than being closed early.
    bool get_wasWatched() const { return _watched; }

private:
    void addHourglass(Point centre);
    void advance();
    void showProgress(double seconds);

    std::int64_t _startedAt;
    bool _watched = false;
    std::shared_ptr<Shape> _rays, _upperSand, _lowerSand, _bar;
    std::shared_ptr<TextField> _countdown;
};

}  // namespace platform
