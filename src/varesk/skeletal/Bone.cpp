/*
 * Keeps one joint of a bone tree: which display slot shows, where the joint stands and what colour
 * its display gets. `update` runs from parent to child: `compose` builds the pose on the parent's
 * finished one, then the children, the nested armature and last the bone's own display follow.
 * Slot changes go through `showCurrentSlot`, which hands the content to the display bridge.
 * Children are owned through shared pointers, while the links to parent and armature are raw and
 * have to be cleared when a tie ends.
 */
#include "varesk/skeletal/Bone.h"

#include <utility>

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "varesk/skeletal/Armature.h"
#include "varesk/skeletal/utils/TransformUtils.h"

namespace varesk::skeletal {

Bone::Bone(std::unique_ptr<IDisplayBridge> displayBridge) : _displayBridge(std::move(displayBridge)) {}

Bone::~Bone() {
    // A child held elsewhere can outlive this bone, and its raw parent pointer would then dangle.
    for (const BonePtr& child : _children) child->_parent = nullptr;
}

ArmaturePtr Bone::get_childArmature() const {
    if (_displayIndex < 0 || _displayIndex >= std::ssize(_displayList)) return nullptr;
    const auto* armature = std::get_if<ArmaturePtr>(&_displayList[_displayIndex]);
    return armature ? *armature : nullptr;
}

void Bone::changeDisplay(int index) {
    _isOnStage = index >= 0;
    if (!_isOnStage) return _displayBridge->removeDisplay();
    // With three slots, index 5 becomes 2. An empty list keeps the index as given, and
    // `set_display` later grows the list to fit it.
    _displayIndex = _displayList.empty() ? index : std::min(index, static_cast<int>(_displayList.size()) - 1);
    showCurrentSlot();
}

void Bone::set_display(Slot content) {
    _displayIndex = std::max(_displayIndex, 0);
    if (_displayIndex >= std::ssize(_displayList)) _displayList.resize(_displayIndex + 1);
    _displayList[_displayIndex] = std::move(content);
    showCurrentSlot();
}

void Bone::changeDisplayList(const std::vector<Slot>& list) {
    const int formerIndex = _displayIndex;
    for (int index = 0; index < std::ssize(list); ++index) {
        changeDisplay(index);
        set_display(list[index]);
    }
    changeDisplay(formerIndex);
}

void Bone::showCurrentSlot() {
    if (_displayList.empty()) return;
    if (const auto* picture = std::get_if<platform::DisplayObjectPtr>(&_displayList[_displayIndex])) {
        _displayBridge->set_display(*picture);
    } else {
        const ArmaturePtr nested = get_childArmature();
        _displayBridge->set_display(nested ? nested->get_display() : nullptr);
    }
    // There was no display whose place it could take: the bone was off the stage, or showed an empty slot.
    if (_isOnStage && _armature && get_display() && !get_display()->get_parent()) {
        _displayBridge->addDisplay(*_armature->get_display(), global.z);
        _armature->_bonesIndexChanged = true;
    }
}

void Bone::set_colorTransform(const std::optional<platform::ColorTransform>& color) {
    _colorTransform = color;
    _colorTransformChange = true;
}

void Bone::addChild(BonePtr child) {
    if (contains(*child)) return;
    // The deep check looks upwards from this bone: if A is the parent of B, adding A to B climbs
    // from B to A and throws, which keeps cycles out of the tree.
    if (contains(*child, true)) {
        throw platform::Error(
            "An Bone cannot be added as a child to itself or one of its children (or children's children, etc.)");
    }
    // The child leaves its old parent first, so that it is not in two child lists at once; the
    // by-value pointer keeps it alive meanwhile. The next line covers a bone that has an armature
    // but no parent.
    child->removeFromParent();
    if (child->_armature) child->_armature->removeFromBones(*child);
    _children.push_back(child);
    child->setParent(this);
    if (_armature) _armature->addToBones(child);
}

void Bone::removeChild(Bone& child) {
    if (!contains(child)) return;
    // Erasing may drop the last other reference to the child, so this one keeps it alive until the
    // end.
    const BonePtr held = child.shared_from_this();
    if (_armature) _armature->removeFromBones(child);
    child.setParent(nullptr);
    std::erase(_children, held);
}

void Bone::removeFromParent() {
    if (_parent) _parent->removeChild(*this);
}

bool Bone::contains(const Bone& bone, bool deep) const {
    if (!deep) return bone._parent == this;
    return this == &bone || (_parent && _parent->contains(bone, true));
}

void Bone::setParent(Bone* parent) {
    _parent = parent;
    if (parent) _isOnStage = parent->_isOnStage;
}

void Bone::update() {
    compose();
    forEachHeld(_children, [](Bone& child) { child.update(); });
    if (const auto nested = get_childArmature()) nested->update();
    // Without a display the colour is not taken, so a pending change waits until there is one.
    if (!get_display()) return;
    const auto color = takeColor();
    _displayBridge->update(_globalTransformMatrix, global, color ? &*color : nullptr, _visible && _boneVisible);
}

void Bone::compose() {
    TransformUtils::setTweenNode(origin, node, global, 1);
    TransformUtils::setTweenNode(global, _tweenNode, global, 1);
    global.z = platform::toInt(static_cast<double>(origin.z) + node.z + _tweenNode.z);
    if (_parent) {
        // The position goes through the parent's whole matrix, while the skews just add up: 0.5 on
        // the parent and 0.25 here give 0.75. The parent must already be composed in this pass, or
        // the child lags behind it.
        const platform::Point position = _parent->_globalTransformMatrix.transformPoint({global.x, global.y});
        global.x = position.x;
        global.y = position.y;
        global.skewX += _parent->global.skewX;
        global.skewY += _parent->global.skewY;
    }
    _globalTransformMatrix = TransformUtils::nodeToMatrix(global);
}

std::optional<platform::ColorTransform> Bone::takeColor() {
    // The second test catches the step where a colour tween has ended but its final colour has not
    // yet reached the display.
    if (_tween.get_differentColorTransform() || _tweenColorTransform != _shownTweenColor) {
        platform::ColorTransform color = _shownTweenColor = _tweenColorTransform;
        if (_colorTransform) color.concat(*_colorTransform);
        if (_armature && _armature->_colorTransform) color.concat(*_armature->_colorTransform);
        return color;
    }
    if (std::exchange(_colorTransformChange, false)) return _colorTransform;
    if (_armature && _armature->_colorTransformChange) return _armature->_colorTransform;
    return std::nullopt;
}

void Bone::dispose() {
    for (const BonePtr& child : std::exchange(_children, {})) child->dispose();
    _displayList.clear();
    _armature = nullptr;
    _parent = nullptr;
    userData.reset();
}

}  // namespace varesk::skeletal
