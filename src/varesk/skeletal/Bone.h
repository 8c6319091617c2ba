#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "varesk/skeletal/animation/Tween.h"
#include "varesk/skeletal/display/IDisplayBridge.h"

namespace varesk::skeletal {

class Armature;
class Bone;
using ArmaturePtr = std::shared_ptr<Armature>;
using BonePtr = std::shared_ptr<Bone>;

/// A joint of an armature. It shows one of its display slots at a time: a picture, or a nested armature that it owns.
class Bone : public std::enable_shared_from_this<Bone> {
public:
    using Slot = std::variant<platform::DisplayObjectPtr, ArmaturePtr>;

    explicit Bone(std::unique_ptr<IDisplayBridge> displayBridge);
    ~Bone();

    /// The picture, or the nested armature's container; null for an empty slot.
    const platform::DisplayObjectPtr& get_display() const { return _displayBridge->get_display(); }
    /// Null unless the current slot holds an armature.
    ArmaturePtr get_childArmature() const;
    /// Shows a slot, the last one for an index past the end. A negative index takes the bone off the stage.
    void changeDisplay(int index);
    /// Fills the current slot, which is the first when none has been chosen yet.
    void set_display(Slot content);
    void setDisplayArmature(ArmaturePtr armature) { set_display(std::move(armature)); }
    void changeDisplayList(const std::vector<Slot>& list);

    bool get_visible() const { return _boneVisible; }
    void set_visible(bool visible) { _boneVisible = visible; }
    const std::optional<platform::ColorTransform>& get_colorTransform() const { return _colorTransform; }
    void set_colorTransform(const std::optional<platform::ColorTransform>& color);

    Armature* get_armature() const { return _armature; }
    Bone* get_parent() const { return _parent; }
    /// Adding the bone itself or one of its ancestors is an `Error`.
    void addChild(BonePtr child);
    void removeChild(Bone& child);
    void removeFromParent();
    /// Whether `bone` is a child of this one; with `deep`, whether it is this one or an ancestor.
    bool contains(const Bone& bone, bool deep = false) const;

    /// Composes the pose of the bone and of all below it, and places their displays.
    void update();
    void dispose();

    std::string name;
    std::any userData;
    /// The rest pose, relative to the parent.
    BoneTransform origin{.scaleX = 1, .scaleY = 1};
    /// An offset for callers, added to the pose.
    BoneTransform node;
    /// The composed pose in the armature's space.
    BoneTransform global;

private:
    friend class Animation;
    friend class Armature;
    friend class Tween;

    void setParent(Bone* parent);
    void showCurrentSlot();
    void compose();
    /// The display's new colour, if it needs one.
    std::optional<platform::ColorTransform> takeColor();

    Armature* _armature = nullptr;
    Bone* _parent = nullptr;
    std::vector<BonePtr> _children;

    std::unique_ptr<IDisplayBridge> _displayBridge;
    std::vector<Slot> _displayList;
    int _displayIndex = -1;
    bool _isOnStage = false;
    /// What the key frames say, and what callers say.
    bool _visible = true, _boneVisible = true;
    bool _colorTransformChange = false;
    std::optional<platform::ColorTransform> _colorTransform;

    Tween _tween{*this};
    BoneTransform _tweenNode;
    platform::ColorTransform _tweenColorTransform;
    /// The tween colour that the display was last given.
    platform::ColorTransform _shownTweenColor;
    platform::Matrix _globalTransformMatrix;
};

/// Walks a list of bones that the listeners reached on the way may change, or empty.
template <class Visit>
void forEachHeld(const std::vector<BonePtr>& bones, Visit visit) {
    for (std::size_t index = 0; index < bones.size(); ++index) {
        const BonePtr held = bones[index];
        visit(*held);
    }
}

}  // namespace varesk::skeletal
