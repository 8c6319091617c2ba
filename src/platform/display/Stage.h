#pragma once

#include <memory>
#include <vector>

#include "platform/display/OpaqueCover.h"
#include "platform/display/Sprite.h"

namespace platform {

class Pointer;

/// The root of the display list: 480 by 800 logical pixels, whatever the window's size. It knows no window; the
/// application or a test feeds it frames and input, and reads the cursor and full-screen wishes from it.
/// It sends `Event::RESIZE` when the window changes, `Event::ACTIVATE`, `Event::DEACTIVATE` and the keyboard's events.
class Stage : public Sprite {
public:
    static constexpr double WIDTH = 480, HEIGHT = 800;
    static constexpr int FRAME_RATE = 61;

    /// The pointer left the window.
    static constexpr std::string_view MOUSE_LEAVE = "Stage::MOUSE_LEAVE";

    static Stage& get_instance();
    Stage();
    ~Stage() override;

    double get_stageWidth() const { return WIDTH; }
    double get_stageHeight() const { return HEIGHT; }
    double get_mouseX() const;
    double get_mouseY() const;

    bool get_fullScreen() const { return _fullScreen; }
    void set_fullScreen(bool fullScreen) { _fullScreen = fullScreen; }
    /// Whether the application is in the foreground, as it is at first. A change sends `ACTIVATE` or `DEACTIVATE`.
    bool get_active() const { return _active; }
    void set_active(bool active);
    /// The application ends: sends `DEACTIVATE`, as a loss of the focus does, and also when the stage is in the
    /// background already. The game saves on it, and it must save as it ends, wherever it is: since it went to the
    /// background its save may have failed, and the folder may take one again.
    void end();

    /// Makes `object` follow the pointer, keeping its offset, until `stopDrag`.
    void startDrag(DisplayObject& object);
    void stopDrag();

    /// Paints what shows over `area` of the output. What lay beneath an opaque cover in the painting before is left
    /// out, neither painted nor looked at, on the bet that the cover still stands. False when it has gone: then what
    /// was painted lacks what it uncovered, and the stage must be painted again, which leaves out nothing.
    bool paintShown(Painter& painter, const Matrix& toOutput, const Rectangle& area);
    /// Whether the latest `paintShown` left out what lay beneath a cover.
    bool get_leftOutCovered() const { return _leftOutCovered; }
    /// Off, `paintShown` paints all, hidden or not: a whole drawing to compare with.
    void set_leavesOutCovered(bool leavesOut) { _leavesOutCovered = leavesOut; }

    /// One frame: runs what the scheduler has due, sends `ENTER_FRAME` to its listeners in the order of the display
    /// list, then moves the playing clips on. What comes to hear it or to play during the frame has its first turn in
    /// the next one. An exception from one of these goes to the error hook, and the rest still runs.
    void advanceFrame();
    Pointer& get_pointer() { return *_pointer; }

private:
    friend class DisplayObject;

    /// Takes from the list what has left the stage or has no more work, and the rest into the frame's turns.
    void takeTurns(std::vector<DisplayObjectPtr>& listening, std::vector<DisplayObjectPtr>& playing);

    std::unique_ptr<Pointer> _pointer;
    /// Those on the stage that listen to `ENTER_FRAME` or play, and some that did until lately.
    std::vector<std::weak_ptr<DisplayObject>> _framed;
    std::vector<DisplayObjectPtr> _listening, _playing;  // The turns of a frame, kept for their capacity only.
    OpaqueCover _cover;
    /// The lowest part of the cover that the latest painting found.
    std::weak_ptr<const DisplayObject> _lowestCover;
    bool _fullScreen = false, _active = true, _leavesOutCovered = true, _leftOutCovered = false;
};

}  // namespace platform
