#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/services/Achievements.h"
#include "platform/services/overlays/OverlayWindow.h"

namespace platform {

class MouseEvent;
class Shape;

/// The window of achievements: one card each, scrolled by dragging the list or its bar, or with the wheel.
class AchievementList : public OverlayWindow {
public:
    struct Entry {
        Achievement achievement;
        AchievementProgress progress;
    };

    explicit AchievementList(const std::vector<Entry>& entries);

private:
    /// A drag in progress: the offset is `offset` plus `pace` times the way the pointer has come from `pointerY`.
    struct Drag {
        double pointerY;
        double offset;
        double pace;
    };

    void addScrollBar();
    void onPress(const MouseEvent& event);
    void onMove(const MouseEvent& event);
    void scrollTo(double offset);

    std::shared_ptr<Sprite> _cards;
    std::shared_ptr<Shape> _thumb;
    double _offset = 0;
    double _maxOffset = 0;
    double _thumbTravel = 0;
    std::optional<Drag> _drag;
};

}  // namespace platform
