/*
 * Drives an armature through a movement in phases: a blend first, then one run or a loop, or just
 * the blend for a still pose. `gotoAndPlay` sets the phase and its times and starts the bones'
 * tweens. `advanceTime` then turns time into progress, lets `changePhase` adjust it, moves the
 * tweens, fires the movement's frames and sends the phase event last. Listeners may restart or
 * dispose of the player along the way, so the code holds the armature and the movement and checks
 * its state again afterwards.
 */
#include "varesk/skeletal/animation/Animation.h"

#include <cmath>
#include <utility>

#include "varesk/skeletal/Armature.h"
#include "varesk/skeletal/events/FrameEvent.h"
#include "varesk/skeletal/objects/AnimationData.h"

namespace varesk::skeletal {
namespace {

/// NaN counts as 0 too.
double notNegative(double value) {
    return value > 0 ? value : 0;
}

}  // namespace

// Reaches the armature in each bone's current slot; those waiting in other slots are left alone.
template <class Visit>
void Animation::forEachNested(Visit visit) {
    forEachHeld(_armature.getBones(), [&visit](Bone& bone) {
        if (const auto nested = bone.get_childArmature()) visit(nested->get_animation());
    });
}

void Animation::gotoAndPlay(std::string_view movementID, double blendTime, double playTime, std::optional<bool> loop) {
    const auto movement = _animationData ? _animationData->getMovementData(movementID) : nullptr;
    if (!movement) return;
    const auto held = _armature.shared_from_this();
    const auto former = std::exchange(_movementData, movement);
    const bool looping = loop.value_or(movement->loop);

    // Without a former movement there is nothing to blend from, so the default blend is 0.
    if (blendTime < 0) blendTime = tweenEnabled && former ? movement->durationTo : 0;
    _isPlaying = true;
    _breakFrameWhile = true;
    _currentTime = 0;
    _totalTime = notNegative(blendTime);
    _duration = notNegative(playTime >= 0 ? playTime : movement->durationTween);
    _loop = looping ? 0 : -1;
    _playType = movement->duration == 0 ? SINGLE : looping ? LOOP_START : LIST_START;
    _nextFrameDataID = 0;
    _nextFrameDataTimeEdge = 0;

    forEachHeld(_armature.getBones(), [&](Bone& bone) {
        auto track = movement->getMovementBoneData(bone.name);
        if (!track) return bone._tween.stop();
        bone._tween.gotoAndPlay(std::move(track), movement->duration, looping, movement->tweenEasing);
        // The nested armature is looked up after the tween has started, since that may switch the
        // slot. One that lacks a movement of this name goes on as it was.
        if (const auto nested = bone.get_childArmature()) nested->get_animation().gotoAndPlay(movement->name);
    });
    const std::string_view formerName = former ? former->name : std::string_view();
    _armature.dispatchEvent(AnimationEvent(AnimationEvent::MOVEMENT_CHANGE, _armature, movement->name, formerName));
}

void Animation::gotoAndStop(std::string_view movementID, double blendTime, double playTime, std::optional<bool> loop) {
    const auto held = _armature.shared_from_this();
    gotoAndPlay(movementID, blendTime, playTime, loop);
    stop();
}

void Animation::play() {
    if (!_animationData) return;
    if (!_movementData) {
        const auto& names = _animationData->get_movementList();
        if (!names.empty()) gotoAndPlay(names.front());
    } else if (get_isComplete()) {
        // A completed movement can still have `_isPlaying` set, so completion is tested before the
        // paused case.
        gotoAndPlay(_movementData->name);
    } else if (!_isPlaying) {
        _isPlaying = true;
        forEachNested([](Animation& nested) { nested.play(); });
    }
}

void Animation::stop() {
    _isPlaying = false;
    forEachNested([](Animation& nested) { nested.stop(); });
}

void Animation::dispose() {
    stop();
    _animationData.reset();
    _movementData.reset();
    _breakFrameWhile = true;
}

void Animation::set_animationData(std::shared_ptr<const AnimationData> data) {
    if (!data) return;
    stop();
    _animationData = std::move(data);
}

std::vector<std::string> Animation::get_movementList() const {
    return _animationData ? _animationData->get_movementList() : std::vector<std::string>();
}

std::string Animation::get_movementID() const {
    return _movementData ? _movementData->name : std::string();
}

void Animation::set_timeScale(double scale) {
    _timeScale = notNegative(scale);
    forEachNested([this](Animation& nested) { nested.set_timeScale(_timeScale); });
}

void Animation::advanceTime(double seconds) {
    // A loop's time runs on past `_totalTime`, so from its second pass on `_loop > 0` lets it
    // through. A phase of length 0 needs one step to finish, and a movement played to its end
    // stops here.
    if (!_isPlaying || !(_loop > 0 || _currentTime < _totalTime || _totalTime == 0)) return;
    const auto held = _armature.shared_from_this();
    const auto movement = _movementData;

    if (_totalTime > 0) {
        _currentTime += seconds * _timeScale;
    } else {
        // Gives a progress of exactly 1 without dividing by zero.
        _currentTime = _totalTime = 1;
    }
    double progress = _currentTime / _totalTime;
    const std::string_view dueEvent = changePhase(progress);

    forEachHeld(_armature.getBones(), [&](Bone& bone) { bone._tween.advanceTime(progress, _playType); });
    // A listener may have disposed of the player or begun a new blend during the walk. With a
    // progress of 2.25, in the third pass, the frames get 0.25.
    if (_movementData && (_playType == LIST || _playType == LOOP) && !movement->frames.empty()) {
        updateFrameData(*movement, _loop > 0 ? progress - _loop : progress);
    }
    if (_movementData && !dueEvent.empty())
        _armature.dispatchEvent(AnimationEvent(dueEvent, _armature, movement->name));
}

std::string_view Animation::changePhase(double& progress) {
    if (_playType == LOOP) {
        if (std::floor(progress) == _loop) return {};
        _loop = std::floor(progress);
        _nextFrameDataTimeEdge = 0;
        return AnimationEvent::LOOP_COMPLETE;
    }
    if (progress < 1) return {};
    if (_playType == SINGLE || _playType == LIST) {
        // `Tween::advanceTime` compares with exactly 1 to finish a pose, so an overshoot is cut
        // off.
        progress = 1;
        return _playType == LIST ? AnimationEvent::COMPLETE : std::string_view();
    }
    _playType = _playType == LOOP_START ? LOOP : LIST;
    // Time beyond the blend is dropped, and the movement begins at its very start.
    progress = _currentTime = 0;
    _totalTime = _duration;
    return AnimationEvent::START;
}

void Animation::updateFrameData(const MovementData& movement, double progress) {
    const double time = movement.duration * progress;
    _breakFrameWhile = false;
    // With frames 0.5 long, a step from 0.4 to 1.2 fires those due at 0.5 and at 1.0.
    while (!_breakFrameWhile && time >= _nextFrameDataTimeEdge && _nextFrameDataID < movement.frames.size()) {
        // The index moves on before the frame arrives, because the arrival may start a movement
        // that sets it back to 0.
        const MovementFrameData& frame = movement.frames[_nextFrameDataID++];
        _nextFrameDataTimeEdge += frame.duration;
        if (_playType == LOOP) _nextFrameDataID %= movement.frames.size();
        arriveFrameData(movement, frame);
    }
}

void Animation::arriveFrameData(const MovementData& movement, const MovementFrameData& frame) {
    if (!frame.event.empty()) {
        _armature.dispatchEvent(FrameEvent(FrameEvent::MOVEMENT_FRAME_EVENT, _armature, movement.name, frame.event));
    }
    if (!frame.movement.empty()) gotoAndPlay(frame.movement);
}

}  // namespace varesk::skeletal
