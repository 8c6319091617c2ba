#pragma once

#include "platform/display/Sprite.h"
#include "varesk/skeletal/objects/BoneTransform.h"

namespace varesk::skeletal {

/// How a bone puts what it shows on the screen.
class IDisplayBridge {
public:
    virtual ~IDisplayBridge() = default;

    /// Places the display so that its point at the transform's pivot lies on the bone. Null leaves its colour alone.
    virtual void update(const platform::Matrix& matrix, const BoneTransform& transform,
                        const platform::ColorTransform* colorTransform, bool visible) = 0;
    virtual const platform::DisplayObjectPtr& get_display() const = 0;
    /// The new display takes the old one's place.
    virtual void set_display(platform::DisplayObjectPtr display) = 0;
    /// An index below 0 means on top.
    virtual void addDisplay(platform::Sprite& container, int index = -1) = 0;
    virtual void removeDisplay() = 0;
};

}  // namespace varesk::skeletal
