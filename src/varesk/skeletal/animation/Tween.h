#pragma once

#include <memory>

#include "platform/display/ColorTransform.h"
#include "varesk/skeletal/animation/Animation.h"
#include "varesk/skeletal/objects/BoneTransform.h"

namespace varesk::skeletal {

class Bone;
struct FrameData;
struct MovementBoneData;

/// One bone's player. It follows the bone's track from segment to segment, a segment being the blend into the track or
/// the way between two key frames, and writes the bone's tween node, colour, display and visibility.
class Tween {
public:
    /// 0 is linear, 1 eases out, -1 in, 2 in and out; values between mix these with the straight line. NaN gives 0.
    static double getEaseValue(double progress, double easing);

    explicit Tween(Bone& bone) : _bone(bone) {}

    /// `easing` is the movement's, and replaces the key frames' own unless it is NaN.
    void gotoAndPlay(std::shared_ptr<const MovementBoneData> track, double rawDuration, bool loop, double easing);
    void advanceTime(double progress, Animation::PlayType playType);
    void stop() { _isPause = true; }

    /// Whether the current segment changes the colour.
    bool get_differentColorTransform() const { return _differentColorTransform; }

private:
    /// Where a delayed track is when its loop begins.
    void getLoopListNode(BoneTransform& node, platform::ColorTransform& color);
    void setOffset(const BoneTransform& from, const platform::ColorTransform& fromColor, const BoneTransform& to,
                   const platform::ColorTransform& toColor, int extraTurns = 0);
    void rewind();
    /// Steps on to the key frame whose time holds `time`, and gives it.
    const FrameData& seek(double time, bool stopAtLast);
    /// From the progress through the track to the eased progress through its segment.
    double updateFrameData(double progress, bool playsOnce);
    double segmentProgress(double time, double frameEasing) const;
    void updateBoneDisplayIndex(const FrameData& frame);
    void arriveFrameData(const FrameData& frame);

    Bone& _bone;
    std::shared_ptr<const MovementBoneData> _movementBoneData;
    bool _isPause = true;
    /// The length of the timeline; 0 for a track that is only a pose.
    double _rawDuration = 0;
    /// The pass that the track is in; -1 when it does not loop.
    double _loop = -1;
    double _tweenEasing = 0;

    // The segment. An easing of NaN holds the pose.
    double _frameTweenEasing = 0;
    BoneTransform _currentNode, _offSetNode;
    platform::ColorTransform _currentColorTransform, _offSetColorTransform;
    bool _differentColorTransform = false;

    // The place in the track.
    std::size_t _nextFrameDataID = 0;
    double _nextFrameDataTimeEdge = 0;
    double _frameDuration = 0;
    /// The key frame that arrives at the end of this step.
    const FrameData* _currentFrameData = nullptr;
};

}  // namespace varesk::skeletal
