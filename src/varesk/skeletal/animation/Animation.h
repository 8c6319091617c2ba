#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varesk::skeletal {

class Armature;
struct AnimationData;
struct MovementData;
struct MovementFrameData;

/// An armature's movement player: it blends into a movement, runs it once or in a loop, and sends the armature's
/// `AnimationEvent`s and `FrameEvent`s. Times are seconds.
class Animation {
public:
    /// A still pose; the blend into a movement that plays once, and into a loop; those two themselves.
    enum PlayType { SINGLE, LIST_START, LOOP_START, LIST, LOOP };

    explicit Animation(Armature& armature) : _armature(armature) {}

    /// Switches the bones' displays at once; they move as time passes. Negative times, and no loop flag, mean the
    /// movement's own. An unknown movement changes nothing.
    void gotoAndPlay(std::string_view movementID, double blendTime = -1, double playTime = -1,
                     std::optional<bool> loop = {});
    void gotoAndStop(std::string_view movementID, double blendTime = -1, double playTime = -1,
                     std::optional<bool> loop = {});
    /// Starts the first movement, repeats a completed one, or resumes.
    void play();
    void stop();
    void advanceTime(double seconds);
    void dispose();

    const std::shared_ptr<const AnimationData>& get_animationData() const { return _animationData; }
    void set_animationData(std::shared_ptr<const AnimationData> data);
    std::vector<std::string> get_movementList() const;
    /// Empty before the first movement.
    std::string get_movementID() const;

    /// The time spent in the current phase, and its length: first the blend, then one pass of the movement.
    double get_currentTime() const { return _currentTime; }
    double get_totalTime() const { return _totalTime; }
    bool get_isPlaying() const { return _isPlaying && !get_isComplete(); }
    bool get_isPause() const { return !_isPlaying; }
    bool get_isComplete() const { return _loop < 0 && _currentTime >= _totalTime; }
    double get_timeScale() const { return _timeScale; }
    /// Also reaches the nested armatures that show at the moment.
    void set_timeScale(double scale);

    /// When off, movements start without a blend and bones jump from key frame to key frame.
    bool tweenEnabled = true;

private:
    friend class Tween;

    /// Moves on to the phase that the progress calls for, and gives the type of event that is due, if any.
    std::string_view changePhase(double& progress);
    void updateFrameData(const MovementData& movement, double progress);
    void arriveFrameData(const MovementData& movement, const MovementFrameData& frame);
    template <class Visit>
    void forEachNested(Visit visit);

    Armature& _armature;
    std::shared_ptr<const AnimationData> _animationData;
    std::shared_ptr<const MovementData> _movementData;
    PlayType _playType = SINGLE;
    bool _isPlaying = false;
    double _timeScale = 1;
    double _currentTime = 0, _totalTime = 0;
    /// The play time of one pass.
    double _duration = 0;
    /// Whole passes so far; -1 for a movement that does not loop.
    double _loop = 0;
    /// The next movement frame, and when on the timeline it is due.
    std::size_t _nextFrameDataID = 0;
    double _nextFrameDataTimeEdge = 0;
    /// Raised by the start of a movement, which ends a walk over the former one's frames.
    bool _breakFrameWhile = false;
};

}  // namespace varesk::skeletal
