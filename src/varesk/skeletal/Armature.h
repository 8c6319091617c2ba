#pragma once

#include "platform/core/EventDispatcher.h"
#include "varesk/skeletal/Bone.h"
#include "varesk/skeletal/animation/Animation.h"
#include "varesk/skeletal/animation/IAnimatable.h"
#include "varesk/skeletal/events/AnimationEvent.h"

namespace varesk::skeletal {

/// A built skeleton: a tree of bones whose displays lie in one container, and the player that moves them. It stands
/// still unless it is on the `WorldClock` or nested in one that is. Its listeners may dispose of it, or release it.
class Armature final : public platform::EventDispatcher,
                       public IAnimatable,
                       public std::enable_shared_from_this<Armature> {
public:
    explicit Armature(platform::SpritePtr display) : _display(std::move(display)) {}
    ~Armature() override;

    /// The caller puts this on the display list and takes it off again. Whatever else is added to it goes when the
    /// bones are next restacked.
    const platform::SpritePtr& get_display() const { return _display; }
    Animation& get_animation() { return _animation; }
    const std::optional<platform::ColorTransform>& get_colorTransform() const { return _colorTransform; }
    void set_colorTransform(const std::optional<platform::ColorTransform>& color);

    /// Null when there is none.
    BonePtr getBone(std::string_view boneName) const;
    BonePtr getBoneByDisplay(const platform::DisplayObjectPtr& display) const;
    /// All bones, from back to front.
    const std::vector<BonePtr>& getBones() const { return _boneDepthList; }
    /// For bones that the art must have: a missing one is an `Error` that names it.
    Bone& requireBone(std::string_view boneName) const;
    ArmaturePtr requireChildArmature(std::string_view boneName) const;

    /// Without a parent of that name, the bone becomes a root.
    void addBone(BonePtr bone, std::string_view parentName = {});
    void removeBone(BonePtr bone);
    void removeBoneByName(std::string_view boneName) { removeBone(getBone(boneName)); }

    void advanceTime(double seconds) override;
    /// Places every display, and restacks them when that is due or forced.
    void update(bool force = false);
    void updateBonesZ();
    /// Drops the bones and the movements, and leaves the display list alone. From then on nothing moves it.
    void dispose();

    /// A line for each bone's display, for debugging.
    std::string tooString() const;

    std::string name;
    std::any userData;

private:
    friend class Bone;
    friend class Tween;

    void addToBones(const BonePtr& bone, bool isRoot = false);
    void removeFromBones(Bone& bone);

    platform::SpritePtr _display;
    Animation _animation{*this};
    std::vector<BonePtr> _boneDepthList, _rootBoneList;
    std::optional<platform::ColorTransform> _colorTransform;
    bool _colorTransformChange = false;
    bool _bonesIndexChanged = false;
};

}  // namespace varesk::skeletal
