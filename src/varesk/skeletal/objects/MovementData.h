#pragma once

#include "platform/core/Numbers.h"
#include "varesk/skeletal/objects/DataList.h"
#include "varesk/skeletal/objects/MovementBoneData.h"

namespace varesk::skeletal {

/// One frame of a movement's own track, which belongs to no bone.
struct MovementFrameData {
    double duration = 0;
    /// What the armature plays from here on.
    std::string movement;
    std::string event;
    std::string sound;
};

/// A named movement. Its times are seconds.
struct MovementData {
    std::shared_ptr<const MovementBoneData> getMovementBoneData(std::string_view bone) const {
        return tracks.getData(bone);
    }

    std::string name;
    /// The length of the key frames' timeline; 0 for a still pose.
    double duration = 0;
    /// The blend from the previous movement.
    double durationTo = 0;
    /// The time that one pass takes; the timeline is stretched onto it.
    double durationTween = 0;
    bool loop = false;
    /// Replaces the easing of every key frame, unless it is NaN.
    double tweenEasing = platform::NOT_A_NUMBER;
    DataList<const MovementBoneData> tracks;
    std::vector<MovementFrameData> frames;
};

}  // namespace varesk::skeletal
