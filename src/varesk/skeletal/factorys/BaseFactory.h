#pragma once

#include "platform/core/OrderedMap.h"
#include "varesk/skeletal/Armature.h"

namespace varesk::skeletal {

class BitmapTextureAtlas;
struct BoneData;
struct SkeletonData;

/// The registries of skeletons and atlases, and the building of armatures from them. Paths are asset ids. An empty
/// name means none, and a search without one goes in the order of registration.
class BaseFactory {
public:
    using SkeletonPtr = std::shared_ptr<const SkeletonData>;
    using AtlasPtr = std::shared_ptr<const BitmapTextureAtlas>;

    /// Registers a skeleton and its atlas, each under the name in its file.
    SkeletonPtr parseData(std::string_view skeletonPath, std::string_view atlasPath, std::string_view imagePath);
    /// These replace an entry of the same name; without a name they take the record's own.
    void addSkeletonData(SkeletonPtr skeleton, std::string_view name = {});
    void addTextureAtlas(AtlasPtr atlas, std::string_view name = {});
    void removeSkeletonData(std::string_view name) { _skeletons.erase(name); }
    void removeTextureAtlas(std::string_view name) { _atlases.erase(name); }
    SkeletonPtr getSkeletonData(std::string_view name) const;
    AtlasPtr getTextureAtlas(std::string_view name) const;
    /// Empties the registries. Armatures keep the records that they use.
    void dispose();

    /// A new armature, neither on the clock nor on the display list; null when no skeleton defines it. The animation
    /// defaults to the armature's own, and the atlas to the one named like the skeleton.
    ArmaturePtr buildArmature(std::string_view armatureName, std::string_view animationName = {},
                              std::string_view skeletonName = {}, std::string_view atlasName = {}) const;
    /// As `buildArmature`, for art that must exist: an unknown name is an `Error`.
    ArmaturePtr requireArmature(std::string_view armatureName, std::string_view atlasName = {}) const;

    /// One region as a picture; null when there is none. A pivot of NaN is taken from the skeleton named like the
    /// atlas, or else from the region.
    platform::DisplayObjectPtr getTextureDisplay(std::string_view regionName, std::string_view atlasName = {},
                                                 double pivotX = 0, double pivotY = 0) const;

    static ArmaturePtr generateArmature();
    static BonePtr generateBone();
    static platform::DisplayObjectPtr generateTextureDisplay(const BitmapTextureAtlas& atlas,
                                                             std::string_view regionName, double pivotX, double pivotY);

protected:
    static SkeletonPtr readSkeleton(std::string_view path);

private:
    BonePtr buildBone(const BoneData& data, std::string_view skeletonName, std::string_view atlasName) const;
    std::shared_ptr<const AnimationData> findAnimation(const SkeletonData& preferred, std::string_view name) const;

    platform::OrderedMap<SkeletonPtr> _skeletons;
    platform::OrderedMap<AtlasPtr> _atlases;
};

}  // namespace varesk::skeletal
