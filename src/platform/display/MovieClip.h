#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/Sprite.h"

namespace platform {

/// A sprite with frames, numbered from 1 and optionally labelled. Its children exist on every frame, so they can
/// always be found by name; a frame only decides which of them show, and how. While it plays and is on the stage,
/// it moves one frame on with every stage frame, and loops; the stage keeps a list of the clips that play, so that a
/// frame need not look through all that it shows. A new clip stands still on frame 1.
class MovieClip : public Sprite {
public:
    explicit MovieClip(int totalFrames = 1);

    int get_totalFrames() const { return _totalFrames; }
    int get_currentFrame() const { return _currentFrame; }
    /// The last label at or before the current frame; empty when there is none.
    std::string get_currentLabel() const;
    bool hasLabel(std::string_view label) const;
    bool get_isPlaying() const { return _playing; }

    void play();
    void stop() { _playing = false; }
    /// A number outside the frames means the nearest frame; an unknown label is an `Error`.
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    /// When off, playing stops on the last frame.
    void set_loop(bool loop) { _loop = loop; }
    /// One step of playing; the stage calls it.
    void advanceFrame();

    void addLabel(std::string label, int frame);
    /// `pose` is called with the frame number now and at every change of frame.
    void addTrack(std::function<void(int)> pose);
    /// The first frame of `label` and the last one before the next label.
    std::pair<int, int> framesOf(std::string_view label) const;

protected:
    bool hasFrameWork() const override { return _playing || Sprite::hasFrameWork(); }

private:
    void showFrame(int frame);

    std::vector<std::pair<std::string, int>> _labels;
    std::vector<std::function<void(int)>> _tracks;
    int _totalFrames, _currentFrame = 1;
    bool _playing = false, _loop = true;
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

}  // namespace platform
