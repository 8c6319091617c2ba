/*
 * Plays one bone's track by keeping the current segment as a start pose plus an offset, and
 * writing a mix of both to the bone. `gotoAndPlay` sets up the blend into the track; `advanceTime`
 * then runs that blend, or uses `updateFrameData` and `seek` to find the segment and its eased
 * progress. A key frame that is reached waits in `_currentFrameData` and arrives only after the
 * pose is written, since its event can set off other code. `seek` only steps forward, so going
 * back to an earlier time needs `rewind` first.
 */
#include "varesk/skeletal/animation/Tween.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "varesk/skeletal/Armature.h"
#include "varesk/skeletal/events/FrameEvent.h"
#include "varesk/skeletal/objects/MovementData.h"
#include "varesk/skeletal/utils/TransformUtils.h"

namespace varesk::skeletal {
namespace {

constexpr double HALF_PI = std::numbers::pi / 2;
constexpr double EASE_OUT = 1;
/// Seconds by which rounding may put a last key frame behind the end of its timeline.
constexpr double END_TOLERANCE = 1e-3;

}  // namespace

double Tween::getEaseValue(double progress, double easing) {
    if (std::isnan(easing)) return 0;
    // For a progress of 0.5, an easing of 1 gives about 0.71, and an easing of 0.5 goes half the
    // way there from the straight line, to about 0.60.
    const auto towards = [progress](double curve, double weight) { return progress + weight * (curve - progress); };
    if (easing > 1) return towards((1 - std::cos(progress * std::numbers::pi)) / 2, easing - 1);
    if (easing > 0) return towards(std::sin(progress * HALF_PI), easing);
    if (easing < 0) return towards(1 - std::cos(progress * HALF_PI), -easing);
    return progress;
}

void Tween::gotoAndPlay(std::shared_ptr<const MovementBoneData> track, double rawDuration, bool loop, double easing) {
    if (!track) return;
    _movementBoneData = std::move(track);
    // It points into the former track, which may just have been freed.
    _currentFrameData = nullptr;
    const auto& frames = _movementBoneData->frames;
    _isPause = frames.empty();
    if (_isPause) return _bone.changeDisplay(-1);

    _loop = loop ? 0 : -1;
    _rawDuration = frames.size() > 1 ? rawDuration : 0;
    _tweenEasing = easing;
    _frameTweenEasing = EASE_OUT;
    rewind();

    BoneTransform target = frames.front().node;
    platform::ColorTransform targetColor = frames.front().colorTransform;
    const bool isDelayed = frames.size() > 1 && loop && _movementBoneData->delay != 0;
    if (isDelayed) getLoopListNode(target, targetColor);
    // A bone already on the stage blends from where it is; one that was off it has no pose to
    // leave and appears right at the target.
    setOffset(_bone._isOnStage ? _bone._tweenNode : target, _bone._tweenColorTransform, target, targetColor);
    if (!isDelayed) updateBoneDisplayIndex(frames.front());
}

void Tween::getLoopListNode(BoneTransform& node, platform::ColorTransform& color) {
    const double delay = _movementBoneData->delay;
    // Only the fraction counts: with a duration of 2, a delay of -0.25 floors to -1, which leaves
    // 0.75 and a time of 1.5.
    const double time = _rawDuration * (delay - std::floor(delay));
    const FrameData& frame = seek(time, false);
    const FrameData& next = _movementBoneData->frames[_nextFrameDataID];
    setOffset(frame.node, frame.colorTransform, next.node, next.colorTransform);
    const double progress = segmentProgress(time, frame.tweenEasing);
    TransformUtils::setTweenNode(_currentNode, _offSetNode, node, progress);
    TransformUtils::setTweenColorTransform(_currentColorTransform, _offSetColorTransform, color, progress);
    rewind();
}

void Tween::setOffset(const BoneTransform& from, const platform::ColorTransform& fromColor, const BoneTransform& to,
                      const platform::ColorTransform& toColor, int extraTurns) {
    _currentNode = from;
    TransformUtils::setOffSetNode(from, to, _offSetNode, extraTurns);
    _currentColorTransform = fromColor;
    TransformUtils::setOffSetColorTransform(fromColor, toColor, _offSetColorTransform);
    _differentColorTransform = fromColor != toColor;
}

void Tween::advanceTime(double progress, Animation::PlayType playType) {
    if (_isPause) return;
    if (_rawDuration == 0) {
        playType = Animation::SINGLE;
        // The blend may end without having reached 1, as the next phase starts at 0, so that 0 has
        // to complete the pose.
        if (progress == 0) progress = 1;
    }

    if (playType == Animation::LOOP) {
        // With a scale of 1 and a delay of 0.25, a progress of 2.9 becomes 3.15: pass 3, at 0.15.
        // A new pass has to search from the first key frame again.
        progress = progress / _movementBoneData->scale + _movementBoneData->delay;
        const double pass = std::floor(progress);
        if (std::exchange(_loop, pass) != pass) rewind();
        progress = updateFrameData(progress - pass, false);
    } else if (playType == Animation::LIST) {
        progress = updateFrameData(progress, true);
    } else if (playType == Animation::SINGLE && progress == 1) {
        _currentFrameData = &_movementBoneData->frames.front();
        _isPause = true;
    } else {
        progress = std::sin(progress * HALF_PI);
    }

    // A segment that holds its pose still writes once, when its key frame arrives.
    if (!std::isnan(_frameTweenEasing) || _currentFrameData) {
        TransformUtils::setTweenNode(_currentNode, _offSetNode, _bone._tweenNode, progress);
        // A key frame's colour also counts when the next one has the same.
        if (_differentColorTransform || _currentFrameData) {
            TransformUtils::setTweenColorTransform(_currentColorTransform, _offSetColorTransform,
                                                   _bone._tweenColorTransform, progress);
        }
    }
    if (_currentFrameData) arriveFrameData(*std::exchange(_currentFrameData, nullptr));
}

void Tween::rewind() {
    _nextFrameDataID = 0;
    _nextFrameDataTimeEdge = 0;
}

const FrameData& Tween::seek(double time, bool stopAtLast) {
    const auto& frames = _movementBoneData->frames;
    const FrameData* frame = nullptr;
    // From a rewound place with durations 0.5, 0.3 and 0.2, a time of 0.6 stops at the second
    // frame: the edge is its end, 0.8, and the next index is 2. After the last frame the index
    // wraps to 0.
    do {
        frame = &frames[_nextFrameDataID];
        _nextFrameDataTimeEdge += frame->duration;
        _nextFrameDataID = (_nextFrameDataID + 1) % frames.size();
    } while (time >= _nextFrameDataTimeEdge && !(stopAtLast && _nextFrameDataID == 0));

    // Before a key frame that hides the bone there is no pose to move towards, so NaN holds the
    // current one.
    const bool tweens = frames[_nextFrameDataID].displayIndex >= 0 && _bone._armature->get_animation().tweenEnabled;
    _frameTweenEasing = tweens ? frame->tweenEasing : platform::NOT_A_NUMBER;
    _frameDuration = frame->duration;
    return *frame;
}

double Tween::updateFrameData(double progress, bool playsOnce) {
    const double time = _rawDuration * progress;
    const double reach = playsOnce && progress >= 1 ? time + END_TOLERANCE : time;
    if (reach >= _nextFrameDataTimeEdge) {
        const FrameData& frame = seek(reach, playsOnce);
        const FrameData& next = _movementBoneData->frames[_nextFrameDataID];
        setOffset(frame.node, frame.colorTransform, next.node, next.colorTransform, next.tweenRotate);
        _currentFrameData = &frame;
        if (playsOnce && _nextFrameDataID == 0) {
            _isPause = true;
            // The wrap made the first key frame the end of this segment, so a progress of 0 keeps
            // the pose of the last one.
            return 0;
        }
    }
    return segmentProgress(time, _frameTweenEasing);
}

double Tween::segmentProgress(double time, double frameEasing) const {
    // With the edge at 0.8, a time of 0.6 and a duration of 0.4, half the segment is done: 1 - 0.2
    // / 0.4.
    return getEaseValue(1 - (_nextFrameDataTimeEdge - time) / _frameDuration,
                        std::isnan(_tweenEasing) ? frameEasing : _tweenEasing);
}

void Tween::updateBoneDisplayIndex(const FrameData& frame) {
    if (frame.displayIndex >= 0 && frame.node.z != _bone._tweenNode.z) {
        _bone._tweenNode.z = frame.node.z;
        _bone._armature->_bonesIndexChanged = true;
    }
    _bone.changeDisplay(frame.displayIndex);
}

void Tween::arriveFrameData(const FrameData& frame) {
    // The display switches first, so that a movement named by the frame goes to the nested
    // armature of the new slot.
    updateBoneDisplayIndex(frame);
    _bone._visible = frame.visible;
    // A listener may start another movement, or dispose of the armature.
    const auto heldTrack = _movementBoneData;
    if (!frame.event.empty()) {
        Armature& armature = *_bone._armature;
        const auto movement = armature.get_animation()._movementData;
        armature.dispatchEvent(FrameEvent(FrameEvent::BONE_FRAME_EVENT, armature, movement->name, frame.event, &_bone));
    }
    if (frame.movement.empty()) return;
    if (const auto nested = _bone.get_childArmature()) nested->get_animation().gotoAndPlay(frame.movement);
}

}  // namespace varesk::skeletal
