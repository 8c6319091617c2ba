/*
 * Keeps a current frame and calls every track's pose function when it changes. Jumps and steps of
 * playing all go through `showFrame`, which limits the number and skips a frame already shown.
 * Labels are kept sorted by frame, which the binary searches here rely on.
 */
#include "platform/display/MovieClip.h"

#include <algorithm>

#include "platform/core/Error.h"

namespace platform {

using Label = std::pair<std::string, int>;

// At least one frame, as `showFrame` clamps to this range and `advanceFrame` divides by it.
MovieClip::MovieClip(int totalFrames) : _totalFrames(std::max(1, totalFrames)) {}

std::string MovieClip::get_currentLabel() const {
    // Finds the first label after the current frame and steps back one. With labels on 1, 10 and
    // 20, frame 12 gives the one on 10.
    const auto after = std::ranges::upper_bound(_labels, _currentFrame, {}, &Label::second);
    return after == _labels.begin() ? "" : std::prev(after)->first;
}

bool MovieClip::hasLabel(std::string_view label) const {
    return std::ranges::find(_labels, label, &Label::first) != _labels.end();
}

// With 30 frames and labels on 1, 10 and 20, the second gives {10, 19} and the last {20, 30}.
// Labels on the same frame share one range.
std::pair<int, int> MovieClip::framesOf(std::string_view label) const {
    const auto found = std::ranges::find(_labels, label, &Label::first);
    if (found == _labels.end()) throw Error("{}: no frame labelled \"{}\"", toString(), label);
    const auto next = std::ranges::upper_bound(_labels, found->second, {}, &Label::second);
    return {found->second, next == _labels.end() ? _totalFrames : next->second - 1};
}

void MovieClip::play() {
    _playing = true;
    listForFrames();
}

void MovieClip::gotoAndStop(int frame) {
    // Comes before the frame is shown, so a pose that calls `play` has the last word.
    stop();
    showFrame(frame);
}

void MovieClip::gotoAndStop(std::string_view label) {
    gotoAndStop(framesOf(label).first);
}

void MovieClip::gotoAndPlay(int frame) {
    play();
    showFrame(frame);
}

void MovieClip::gotoAndPlay(std::string_view label) {
    gotoAndPlay(framesOf(label).first);
}

void MovieClip::advanceFrame() {
    if (!_playing) return;
    if (_currentFrame == _totalFrames && !_loop) return stop();
    // Wraps numbers that start at 1: of 10 frames, 3 leads to 4 and 10 to 1.
    showFrame(_currentFrame % _totalFrames + 1);
}

void MovieClip::addLabel(std::string label, int frame) {
    _labels.emplace(std::ranges::upper_bound(_labels, frame, {}, &Label::second), std::move(label), frame);
}

void MovieClip::addTrack(std::function<void(int)> pose) {
    // Called at once so that the children fit the current frame, without waiting for a change.
    pose(_currentFrame);
    _tracks.push_back(std::move(pose));
}

void MovieClip::showFrame(int frame) {
    frame = std::clamp(frame, 1, _totalFrames);
    if (frame == _currentFrame) return;
    _currentFrame = frame;
    for (const auto& pose : _tracks) pose(frame);
}

}  // namespace platform
