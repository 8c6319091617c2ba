#pragma once

#include "varesk/skeletal/objects/BoneTransform.h"
#include "varesk/skeletal/objects/DataList.h"

namespace varesk::skeletal {

struct BoneData {
    /// Empty for a root bone.
    std::string parent;
    /// The rest pose, relative to the parent.
    BoneTransform node;
    /// The name of each display slot's `DisplayData`.
    std::vector<std::string> displayNames;
};

/// The bones of one armature, in the order in which they are built.
struct ArmatureData {
    const std::vector<std::string>& get_boneNames() const { return bones.dataNames; }
    std::shared_ptr<const BoneData> getBoneData(std::string_view name) const { return bones.getData(name); }
    /// Sorts the bones by their depth in the tree, then by z. Parents that form a cycle are an `Error`.
    void updateBoneList();

    DataList<BoneData> bones;
};

}  // namespace varesk::skeletal
