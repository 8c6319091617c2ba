#pragma once

#include <memory>
#include <vector>

#include "platform/core/Geometry.h"

namespace platform {

class DisplayObject;
class Stage;

/// Clicks on the stage on the program's behalf, so that an overlay can pass a tap on to what lies beneath it.
class VirtualPointer {
public:
    explicit VirtualPointer(Stage& stage, double x = 0, double y = 0) : _stage(stage), _position{x, y} {}

    /// Passes over `object` and everything inside it from now on.
    void ignore(DisplayObject& object);
    void moveTo(double stageX, double stageY) { _position = {stageX, stageY}; }
    /// Sends a press, a release and a click to the topmost target at the position, or to the stage.
    void click();

private:
    Stage& _stage;
    Point _position;
    std::vector<std::weak_ptr<DisplayObject>> _ignored;
};

}  // namespace platform
