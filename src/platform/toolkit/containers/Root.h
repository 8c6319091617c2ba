#pragma once

#include "platform/toolkit/containers/Box.h"

namespace platform::toolkit {

/// The top of a screen's components: a box as large as the stage.
class Root : public Box {
public:
    Root() : Box("Root") {}

    /// Puts a new root on top of `parent`'s children.
    static std::shared_ptr<Root> open(Sprite& parent, std::string styleName = {});
    /// Removes and disposes everything in the root, and takes it off the display.
    void destroy();
};

}  // namespace platform::toolkit
