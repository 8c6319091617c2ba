#pragma once

#include "varesk/skeletal/objects/SkeletonData.h"

namespace pugi {
class xml_node;
}

namespace varesk::skeletal {

/// Reads a skeleton file, turning its frames, degrees and percentages into seconds, radians and factors. An element
/// whose name came before is read into the same record again.
class XMLDataParser {
public:
    /// Data that could not be built or played to an end is an `Error` that names the armature.
    static std::shared_ptr<SkeletonData> parseSkeletonData(pugi::xml_node root);

private:
    explicit XMLDataParser(SkeletonData& skeleton) : _skeleton(skeleton) {}

    void parseArmatureData(pugi::xml_node element, ArmatureData& armature);
    void parseBoneData(pugi::xml_node element, pugi::xml_node parent, BoneData& bone);
    void parseAnimationData(pugi::xml_node element, AnimationData& animation, const ArmatureData* armature) const;
    void parseMovementData(pugi::xml_node element, const ArmatureData& armature, MovementData& movement) const;
    void parseMovementBoneData(pugi::xml_node element, const BoneData* bone, double movementSeconds,
                               MovementBoneData& track) const;
    void parseFrameData(pugi::xml_node element, FrameData& frame) const;
    MovementFrameData parseMovementFrameData(pugi::xml_node element) const;
    /// An attribute that counts frames, one when absent.
    double getSeconds(pugi::xml_node element, const char* attribute) const;

    SkeletonData& _skeleton;
};

}  // namespace varesk::skeletal
