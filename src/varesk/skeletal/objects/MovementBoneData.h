#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/ColorTransform.h"
#include "varesk/skeletal/objects/BoneTransform.h"

namespace varesk::skeletal {

/// One key frame of a bone's track.
struct FrameData {
    /// The difference from the bone's rest pose.
    BoneTransform node;
    platform::ColorTransform colorTransform;
    /// Seconds.
    double duration = 0;
    /// The easing towards the next key frame; NaN holds the pose until then.
    double tweenEasing = 0;
    /// Whole turns added on the way to this key frame.
    int tweenRotate = 0;
    /// -1 takes the bone off the display.
    int displayIndex = 0;
    bool visible = true;
    /// What the bone's nested armature plays from here on.
    std::string movement;
    std::string event;
    std::string sound, soundEffect;
};

/// One bone's track within a movement.
struct MovementBoneData {
    /// The track without key frames, given to the bones that a movement leaves out, and so hides.
    static const std::shared_ptr<const MovementBoneData> HIDE_DATA;

    /// A bone with a `lag` of 0.25 runs a quarter of a loop behind the others.
    void setValues(double passes = 1, double lag = 0) {
        scale = passes > 0 ? passes : 1;
        delay = lag > 0 ? 1 - lag : -lag;
    }

    /// In a loop, the passes of the movement that one pass of the track takes.
    double scale = 1;
    /// In a loop, added to the movement's progress.
    double delay = 0;
    std::vector<FrameData> frames;
};

inline const std::shared_ptr<const MovementBoneData> MovementBoneData::HIDE_DATA = std::make_shared<MovementBoneData>();

}  // namespace varesk::skeletal
