#pragma once

#include "varesk/skeletal/objects/AnimationData.h"
#include "varesk/skeletal/objects/ArmatureData.h"

namespace varesk::skeletal {

/// Something that bones can show, named after a region of the atlas or after an armature of the same skeleton.
struct DisplayData {
    bool isArmature = false;
    /// The point of the region, from its top left corner, that lies at the bone's origin.
    double pivotX = 0, pivotY = 0;
};

/// One skeleton file. It never changes once read, and every armature built from it shares its records.
struct SkeletonData {
    const std::vector<std::string>& get_armatureNames() const { return armatures.dataNames; }
    const std::vector<std::string>& get_animationNames() const { return animations.dataNames; }
    std::shared_ptr<const ArmatureData> getArmatureData(std::string_view key) const { return armatures.getData(key); }
    std::shared_ptr<const AnimationData> getAnimationData(std::string_view key) const {
        return animations.getData(key);
    }
    std::shared_ptr<const DisplayData> getDisplayData(std::string_view key) const { return displays.getData(key); }

    std::string name;
    int frameRate = 0;
    DataList<ArmatureData> armatures;
    /// By the name of the armature that they animate.
    DataList<AnimationData> animations;
    DataList<DisplayData> displays;
};

}  // namespace varesk::skeletal
