#pragma once

#include "platform/toolkit/DragTracker.h"
#include "platform/toolkit/controls/Progress.h"

namespace platform::toolkit {

/// A progress bar with a thumb, which goes to where the player presses or drags.
class HSlider : public Progress {
public:
    HSlider();

protected:
    void arrange(const Rectangle& inner) override;

private:
    void onPress(Point pointer);
    void moveThumb(Point pointer);

    Component& _thumb;
    double _left = 0, _travel = 0;  ///< Of the thumb's left edge.
    double _grip = 0;               ///< How far from that edge the pointer holds the thumb.
    DragTracker _drag;
};

}  // namespace platform::toolkit
