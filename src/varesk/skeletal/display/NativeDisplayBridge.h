/*
 * Holds the one display that a bone shows and applies poses, swaps and stacking to it; without a
 * display, adding and removing do nothing.
 */
#pragma once

#include "varesk/skeletal/display/IDisplayBridge.h"

namespace varesk::skeletal {

/// The bridge to the platform's display list.
class NativeDisplayBridge final : public IDisplayBridge {
public:
    // Needs a display to be set.
    void update(const platform::Matrix& matrix, const BoneTransform& transform,
                const platform::ColorTransform* colorTransform, bool visible) override;
    const platform::DisplayObjectPtr& get_display() const override { return _display; }
    void set_display(platform::DisplayObjectPtr display) override;
    void addDisplay(platform::Sprite& container, int index = -1) override;
    void removeDisplay() override;

private:
    platform::DisplayObjectPtr _display;
};

}  // namespace varesk::skeletal
