/*
 * Reads the XML tree of a skeleton file into a `SkeletonData`. Armatures come first, because key
 * frames are stored as differences from the bones' rest poses and each movement needs the full
 * list of bones. A name that occurs again updates the record that is already there instead of
 * adding a second one. The last step checks that no armature nests itself. Invalid durations, key
 * frames for unknown bones and cycles are refused with an `Error`.
 */
#include "varesk/skeletal/objects/XMLDataParser.h"

#include <numbers>

#include "platform/core/Error.h"
#include "varesk/skeletal/utils/ConstValues.h"
#include "varesk/skeletal/utils/TransformUtils.h"
#include "varesk/skeletal/utils/XmlReading.h"

namespace varesk::skeletal {
namespace {

using namespace ConstValues;
using platform::Error;
using platform::toInt;

constexpr double ANGLE_TO_RADIAN = std::numbers::pi / 180;

std::string_view getText(pugi::xml_node element, const char* attribute) {
    // A missing attribute or element gives an empty text. The view points into the XML document
    // and must not outlive it.
    return element.attribute(attribute).value();
}

std::string_view nameOf(pugi::xml_node element) {
    return getText(element, A_NAME);
}

// Angles turn from degrees to radians, so 90 becomes about 1.5708. Missing scales count as 1,
// unlike the 0 of a default `BoneTransform`, which suits a difference.
BoneTransform parseNode(pugi::xml_node element) {
    return {
        .x = getNumber(element, A_X, 0),
        .y = getNumber(element, A_Y, 0),
        .skewX = getNumber(element, A_SKEW_X, 0) * ANGLE_TO_RADIAN,
        .skewY = getNumber(element, A_SKEW_Y, 0) * ANGLE_TO_RADIAN,
        .scaleX = getNumber(element, A_SCALE_X, 1),
        .scaleY = getNumber(element, A_SCALE_Y, 1),
        .pivotX = getNumber(element, A_PIVOT_X, 0),
        .pivotY = getNumber(element, A_PIVOT_Y, 0),
        .z = toInt(getNumber(element, A_Z, 0)),
    };
}

DisplayData parseDisplayData(pugi::xml_node element) {
    return {getBoolean(element, A_IS_ARMATURE, false), getNumber(element, A_PIVOT_X, 0),
            getNumber(element, A_PIVOT_Y, 0)};
}

// Multipliers are percentages, so 50 becomes 0.5 and a missing one 1; offsets are taken as they
// are.
platform::ColorTransform parseColorTransform(pugi::xml_node element) {
    return {
        .redMultiplier = getNumber(element, A_RED_MULTIPLIER, 100) / 100,
        .greenMultiplier = getNumber(element, A_GREEN_MULTIPLIER, 100) / 100,
        .blueMultiplier = getNumber(element, A_BLUE_MULTIPLIER, 100) / 100,
        .alphaMultiplier = getNumber(element, A_ALPHA_MULTIPLIER, 100) / 100,
        .redOffset = getNumber(element, A_RED, 0),
        .greenOffset = getNumber(element, A_GREEN, 0),
        .blueOffset = getNumber(element, A_BLUE, 0),
        .alphaOffset = getNumber(element, A_ALPHA, 0),
    };
}

/// Calls `read` with each "f" child and the frame at its position, which is appended when the list is shorter.
template <class Frame, class Read>
void readFrames(pugi::xml_node element, double movementSeconds, std::vector<Frame>& frames, Read read) {
    std::size_t index = 0;
    for (const pugi::xml_node child : element.children(FRAME)) {
        // A second reading into the same list overwrites it from the front, and frames beyond the
        // new ones stay.
        if (index == frames.size()) frames.emplace_back();
        read(child, frames[index++]);
    }
    // The playback walks a list round and round until it has used up the time.
    constexpr double SHORTEST_LIST = 1e-6, MOST_ROUNDS = 10'000;
    double total = 0;
    for (const Frame& frame : frames) {
        // Written as a negation so that NaN is refused too.
        if (!(frame.duration >= 0)) throw Error("a frame of \"{}\" has no valid duration", nameOf(element));
        total += frame.duration;
    }
    // Bounds the number of rounds: for a movement of 30 seconds the frames must last at least
    // 0.003 seconds in all, and for movements under 0.01 seconds the floor of 0.000001 applies. An
    // empty list is accepted.
    if (!frames.empty() && total < std::max(SHORTEST_LIST, movementSeconds / MOST_ROUNDS)) {
        throw Error("the frames of \"{}\" take no time to speak of", nameOf(element));
    }
}

/// Calls `read` with every child of every section of that tag, and makes its errors name the armature.
template <class Read>
void readSections(pugi::xml_node root, const char* tag, Read read) {
    for (const pugi::xml_node section : root.children(tag)) {
        for (const pugi::xml_node element : childElements(section)) {
            try {
                read(element);
            } catch (const Error& error) {
                throw Error("Armature \"{}\": {}", nameOf(element), error.what());
            }
        }
    }
}

/// `finished` holds the armatures met so far: false for those on the way down to this one.
void refuseSelfNesting(const SkeletonData& skeleton, const std::string& name, std::map<std::string, bool>& finished) {
    // Walks the slots depth first. If A shows B and B shows A, A is met again while still marked
    // false, and that throws. If A shows B in two slots, B is already true the second time and is
    // not walked again.
    const auto armature = skeleton.getArmatureData(name);
    const auto [entry, isNew] = finished.emplace(name, false);
    if (!isNew && !entry->second) throw Error("Armature \"{}\" nests itself", name);
    if (isNew && armature) {
        for (const std::string& bone : armature->get_boneNames()) {
            for (const std::string& slot : armature->getBoneData(bone)->displayNames) {
                const auto display = skeleton.getDisplayData(slot);
                if (display && display->isArmature) refuseSelfNesting(skeleton, slot, finished);
            }
        }
    }
    entry->second = true;
}

}  // namespace

std::shared_ptr<SkeletonData> XMLDataParser::parseSkeletonData(pugi::xml_node root) {
    auto skeleton = std::make_shared<SkeletonData>();
    skeleton->name = nameOf(root);
    skeleton->frameRate = toInt(getNumber(root, A_FRAME_RATE, 0));
    // `getSeconds` divides by the frame rate, so this check must come before any time is read.
    if (skeleton->frameRate <= 0) throw Error("Skeleton \"{}\": the frame rate must be positive", skeleton->name);

    XMLDataParser parser(*skeleton);
    readSections(root, ARMATURES, [&](pugi::xml_node element) {
        // An unnamed element is still parsed, but into a temporary record that is dropped after
        // the call.
        parser.parseArmatureData(element, *skeleton->armatures.getOrAdd(nameOf(element)));
    });
    readSections(root, ANIMATIONS, [&](pugi::xml_node element) {
        parser.parseAnimationData(element, *skeleton->animations.getOrAdd(nameOf(element)),
                                  skeleton->getArmatureData(nameOf(element)).get());
    });
    std::map<std::string, bool> finished;
    // Waits until every armature is read, since a slot may name one that comes later in the file.
    for (const std::string& name : skeleton->get_armatureNames()) refuseSelfNesting(*skeleton, name, finished);
    return skeleton;
}

void XMLDataParser::parseArmatureData(pugi::xml_node element, ArmatureData& armature) {
    const auto bones = childElements(element);
    std::map<std::string_view, pugi::xml_node> byName;
    // Collected beforehand, so that a bone may come before its parent in the file.
    for (const pugi::xml_node bone : bones) {
        if (!nameOf(bone).empty()) byName[nameOf(bone)] = bone;
    }
    for (const pugi::xml_node bone : bones) {
        // A parent that is not among these bones gives an empty node, which makes the bone a root.
        parseBoneData(bone, byName[getText(bone, A_PARENT)], *armature.bones.getOrAdd(nameOf(bone)));
    }
    armature.updateBoneList();
}

void XMLDataParser::parseBoneData(pugi::xml_node element, pugi::xml_node parent, BoneData& bone) {
    bone.node = parseNode(element);
    bone.parent = nameOf(parent);
    // Uses the parent's pose as the file states it, not its converted `node`, so the result does
    // not depend on the order of the bones.
    if (parent) TransformUtils::transformPointWithParent(bone.node, parseNode(parent));
    for (const pugi::xml_node display : element.children(DISPLAY)) {
        // An unnamed display keeps its slot but gets no record, which `BaseFactory::buildBone`
        // reports as an error. A later display of the same name replaces the record for the whole
        // skeleton.
        bone.displayNames.emplace_back(nameOf(display));
        *_skeleton.displays.getOrAdd(nameOf(display)) = parseDisplayData(display);
    }
}

void XMLDataParser::parseAnimationData(pugi::xml_node element, AnimationData& animation,
                                       const ArmatureData* armature) const {
    for (const pugi::xml_node movement : element.children(MOVEMENT)) {
        if (!armature) throw Error("it is animated but not defined");
        parseMovementData(movement, *armature, *animation.movements.getOrAdd(nameOf(movement)));
    }
}

void XMLDataParser::parseMovementData(pugi::xml_node element, const ArmatureData& armature,
                                      MovementData& movement) const {
    const double length = toInt(getNumber(element, A_DURATION, 1));
    movement.name = nameOf(element);
    // The length is counted in frames: at 24 frames a second, 12 make 0.5 seconds, while 1 or less
    // is a still pose.
    movement.duration = length > 1 ? length / _skeleton.frameRate : 0;
    movement.durationTo = getSeconds(element, A_DURATION_TO);
    movement.durationTween = getSeconds(element, A_DURATION_TWEEN);
    movement.loop = getBoolean(element, A_LOOP, false);
    movement.tweenEasing = getNumber(element, A_TWEEN_EASING, platform::NOT_A_NUMBER);

    std::vector<std::string> uncovered = armature.get_boneNames();
    for (const pugi::xml_node trackElement : element.children(BONE)) {
        const std::string_view bone = nameOf(trackElement);
        const auto earlier = movement.getMovementBoneData(bone);
        // Works on a copy, because the earlier track may be the shared `HIDE_DATA`, which must
        // stay empty.
        auto track = std::make_shared<MovementBoneData>(earlier ? *earlier : MovementBoneData{});
        parseMovementBoneData(trackElement, armature.getBoneData(bone).get(), movement.duration, *track);
        movement.tracks.addData(std::move(track), bone);
        std::erase(uncovered, bone);
    }
    // Leaves no bone of the armature without a track. When a movement is repeated, this also hides
    // bones that only its earlier element animated.
    for (const std::string& bone : uncovered) movement.tracks.addData(MovementBoneData::HIDE_DATA, bone);

    readFrames(element, movement.duration, movement.frames,
               [this](pugi::xml_node child, MovementFrameData& frame) { frame = parseMovementFrameData(child); });
}

void XMLDataParser::parseMovementBoneData(pugi::xml_node element, const BoneData* bone, double movementSeconds,
                                          MovementBoneData& track) const {
    track.setValues(getNumber(element, A_MOVEMENT_SCALE, 1), getNumber(element, A_MOVEMENT_DELAY, 0));
    readFrames(element, movementSeconds, track.frames, [&](pugi::xml_node child, FrameData& frame) {
        // Only key frames need the bone, so a track without any is accepted for an unknown name.
        if (!bone) throw Error("it has no bone \"{}\" to animate", nameOf(element));
        parseFrameData(child, frame);
        TransformUtils::setTweenNode(frame.node, bone->node, frame.node, -1);
        // A z of 7 in the frame and 5 at rest gives 2. The subtraction is done in double, where
        // two extreme ints cannot overflow.
        frame.node.z = toInt(static_cast<double>(frame.node.z) - bone->node.z);
    });
}

void XMLDataParser::parseFrameData(pugi::xml_node element, FrameData& frame) const {
    frame.node = parseNode(element);
    // Without the element, a frame that was already read at this position keeps its colour.
    if (const pugi::xml_node color = element.child(COLOR_TRANSFORM)) frame.colorTransform = parseColorTransform(color);
    frame.duration = getSeconds(element, A_DURATION);
    frame.tweenEasing = getNumber(element, A_TWEEN_EASING, 0);
    frame.tweenRotate = toInt(getNumber(element, A_TWEEN_ROTATE, 0));
    frame.displayIndex = toInt(getNumber(element, A_DISPLAY_INDEX, 0));
    frame.movement = getText(element, A_MOVEMENT);
    frame.event = getText(element, A_EVENT);
    frame.sound = getText(element, A_SOUND);
    frame.soundEffect = getText(element, A_SOUND_EFFECT);
    frame.visible = getBoolean(element, A_VISIBLE, true);
}

MovementFrameData XMLDataParser::parseMovementFrameData(pugi::xml_node element) const {
    return {getSeconds(element, A_DURATION), element.attribute(A_MOVEMENT).value(), element.attribute(A_EVENT).value(),
            element.attribute(A_SOUND).value()};
}

double XMLDataParser::getSeconds(pugi::xml_node element, const char* attribute) const {
    // A missing attribute counts as one frame; at 24 frames a second, 6 give 0.25 seconds.
    return getNumber(element, attribute, 1) / _skeleton.frameRate;
}

}  // namespace varesk::skeletal
