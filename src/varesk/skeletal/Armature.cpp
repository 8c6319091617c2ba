/*
 * Keeps the bones of a skeleton in two lists, all of them by depth and the roots alone, and brings
 * the container's children in line with them. advanceTime() moves nested armatures first, then its
 * own animation, and ends in update(), which starts from the roots. Adding or removing a bone just
 * marks the order as changed, so that the next update() sorts and restacks once for all such
 * changes. Bones point back to their armature with a plain pointer, set when they join and cleared
 * when they leave.
 */
#include "varesk/skeletal/Armature.h"

#include <algorithm>
#include <utility>

#include "platform/core/Error.h"
#include "varesk/skeletal/events/ArmatureEvent.h"

namespace varesk::skeletal {
namespace {

/// An insertion sort: stable, without allocating, and quick on a list that is nearly in order.
void sortBoneZIndex(std::vector<BonePtr>& bones) {
    const auto zOf = [](const BonePtr& bone) { return bone->global.z; };
    for (auto next = bones.begin(); next != bones.end(); ++next) {
        // The upper bound puts a bone behind those of equal z, so ties keep their order. With z
        // values 1, 3, 2, the last step finds the place before 3 and rotates 3, 2 into 2, 3.
        std::rotate(std::ranges::upper_bound(bones.begin(), next, zOf(*next), {}, zOf), next, next + 1);
    }
}

}  // namespace

Armature::~Armature() {
    // Bones are shared and may outlive the armature, so their plain pointers to it must not be
    // left dangling.
    for (const BonePtr& bone : _boneDepthList) bone->_armature = nullptr;
}

void Armature::set_colorTransform(const std::optional<platform::ColorTransform>& color) {
    _colorTransform = color;
    _colorTransformChange = true;
}

BonePtr Armature::getBone(std::string_view boneName) const {
    const auto found = std::ranges::find(_boneDepthList, boneName, &Bone::name);
    // An empty name finds nothing, even if a bone has no name. addBone() relies on this to make a
    // root when no parent is given.
    return boneName.empty() || found == _boneDepthList.end() ? nullptr : *found;
}

BonePtr Armature::getBoneByDisplay(const platform::DisplayObjectPtr& display) const {
    const auto found = std::ranges::find(_boneDepthList, display, &Bone::get_display);
    // Bones that show nothing have a null display too, so a null argument must not count as a
    // match.
    return !display || found == _boneDepthList.end() ? nullptr : *found;
}

Bone& Armature::requireBone(std::string_view boneName) const {
    if (const BonePtr bone = getBone(boneName)) return *bone;
    throw platform::Error("Armature \"{}\" has no bone \"{}\"", name, boneName);
}

ArmaturePtr Armature::requireChildArmature(std::string_view boneName) const {
    if (auto nested = requireBone(boneName).get_childArmature()) return nested;
    throw platform::Error("The bone \"{}\" of armature \"{}\" shows no armature", boneName, name);
}

void Armature::addBone(BonePtr bone, std::string_view parentName) {
    if (!bone) return;
    if (const BonePtr parent = getBone(parentName)) return parent->addChild(std::move(bone));
    bone->removeFromParent();
    // A root has no parent to leave, but is still listed in its armature. It is taken out there
    // first, even if that is this one, so that it is not listed twice.
    if (bone->_armature) bone->_armature->removeFromBones(*bone);
    addToBones(bone, true);
}

void Armature::removeBone(BonePtr bone) {
    if (!bone || bone->_armature != this) return;
    if (bone->_parent) return bone->removeFromParent();
    removeFromBones(*bone);
}

void Armature::addToBones(const BonePtr& bone, bool isRoot) {
    _boneDepthList.push_back(bone);
    if (isRoot) _rootBoneList.push_back(bone);
    bone->_armature = this;
    bone->_displayBridge->addDisplay(*_display, bone->global.z);
    // The whole subtree joins the depth list, but the children do not become roots.
    for (const BonePtr& child : bone->_children) addToBones(child);
    _bonesIndexChanged = true;
}

void Armature::removeFromBones(Bone& bone) {
    // The lists may hold the last references, so this one keeps the bone alive until its subtree
    // is removed as well.
    const BonePtr held = bone.shared_from_this();
    std::erase(_boneDepthList, held);
    std::erase(_rootBoneList, held);
    bone._armature = nullptr;
    bone._displayBridge->removeDisplay();
    for (const BonePtr& child : bone._children) removeFromBones(*child);
    _bonesIndexChanged = true;
}

void Armature::advanceTime(double seconds) {
    // A listener may release the last other reference during this call, and the members are still
    // needed afterwards.
    const auto held = shared_from_this();
    // Going by index, with the size read anew each time, stays valid when a nested armature's
    // listener adds or removes bones here.
    for (std::size_t index = 0; index < _boneDepthList.size(); ++index) {
        const Bone& bone = *_boneDepthList[index];
        if (const auto nested = bone._isOnStage ? bone.get_childArmature() : nullptr) nested->advanceTime(seconds);
    }
    _animation.advanceTime(seconds);
    update();
}

void Armature::update(bool force) {
    const auto held = shared_from_this();
    forEachHeld(_rootBoneList, [](Bone& bone) { bone.update(); });
    // Cleared only after the bones have been updated, so that they can still see the change during
    // that pass.
    _colorTransformChange = false;
    if (_bonesIndexChanged || force) updateBonesZ();
}

void Armature::updateBonesZ() {
    sortBoneZIndex(_boneDepthList);
    int count = 0;
    for (const BonePtr& bone : _boneDepthList) {
        const platform::DisplayObjectPtr& display = bone->get_display();
        if (!bone->_isOnStage || !display) continue;
        // A display that is already in place is not touched. With children A, B, C and the wanted
        // order C, A, B, only C is moved, and the others then match.
        if (count >= _display->get_numChildren() || _display->getChildAt(count) != display) {
            _display->addChildAt(display, count);
        }
        // Displays below this index are final. Those left from it onwards after the loop belong to
        // no bone on stage and are taken off.
        ++count;
    }
    while (_display->get_numChildren() > count) _display->removeChildAt(count);
    // Lowered before the event goes out, so that a listener that adds or removes a bone raises it
    // again for the next update().
    _bonesIndexChanged = false;
    dispatchEvent(ArmatureEvent(ArmatureEvent::Z_ORDER_UPDATED));
}

void Armature::dispose() {
    // The root list is emptied before the first bone is disposed of, so code called from there
    // finds no roots.
    for (const BonePtr& bone : std::exchange(_rootBoneList, {})) bone->dispose();
    _boneDepthList.clear();
    _bonesIndexChanged = false;
    _animation.dispose();
    _colorTransform.reset();
    userData.reset();
}

std::string Armature::tooString() const {
    std::string text;
    for (const BonePtr& bone : _boneDepthList) {
        if (const auto& display = bone->get_display()) {
            text +=
                fmt::format("\n{}\t{}\t{}\t{}", bone->name, display->toString(), display->get_x(), display->get_y());
        }
    }
    return text;
}

}  // namespace varesk::skeletal
