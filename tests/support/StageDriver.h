#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace platform {
class Window;
}

namespace support {

/// Plays the part of the window and the player: virtual frames, input through real hit-testing, and a look at what
/// shows. It holds no singleton, so it can outlive a restart of the game. What it cannot do raises an exception.
/// An error that escapes a frame fails the test, unless the test calls `allowErrors`.
class StageDriver {
public:
    StageDriver();
    virtual ~StageDriver();

    static platform::Stage& stage() { return platform::Stage::get_instance(); }
    /// Puts tests/fixtures/`folder` in front of the asset roots.
    static void useFixtures(std::string_view folder);

    /// Lets errors that escape a frame pass, as they do in the game.
    void allowErrors() { _errorListener = {}; }

    /// Runs frames, each after a 61st of a second on the virtual clock. Nothing is drawn.
    void step(int frames = 1);
    void runFor(double seconds);
    /// Runs frames until `condition` holds; false when it still does not after `seconds`.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, double seconds = 10);

    /// Each of these acts at once and runs no frame.
    void moveTo(platform::Point point);
    void press(platform::Point point);
    void release(platform::Point point);
    /// Each of these runs one frame afterwards.
    void tap(platform::Point point);
    /// Taps the middle of an object that shows; whatever lies on top there gets the tap.
    void tap(const platform::DisplayObject& object);
    void tap(std::string_view path);
    void tapText(std::string_view fragment);
    void drag(platform::Point from, platform::Point to, double seconds = 0.2);
    void wheel(platform::Point point, double notches);
    void key(int keyCode);
    void deactivate();
    void activate();

    /// The topmost showing object of that name, or null. In "card/buyButton" each name lies anywhere below the last.
    platform::DisplayObjectPtr find(std::string_view path) const;
    /// As `find`, but it must be there.
    platform::DisplayObjectPtr get(std::string_view path) const;
    /// The topmost showing text field that holds `fragment`, or null.
    std::shared_ptr<platform::TextField> findText(std::string_view fragment) const;
    bool shows(std::string_view fragment) const { return findText(fragment) != nullptr; }
    /// The text of the topmost showing field at or below the named object.
    std::string textOf(std::string_view path) const;
    /// The showing, non-empty fields that reach into the stage and their scroll rectangles, bottom to top.
    std::vector<std::shared_ptr<platform::TextField>> textFields() const;
    std::vector<std::string> texts() const;
    static platform::Point centreOf(const platform::DisplayObject& object);

    /// The stage as the game's own renderer draws it, `scale` output pixels to a logical one.
    platform::BitmapDataPtr capture(double scale = 1);
    /// Saves a capture as screenshots/`name`.png in the build folder.
    platform::BitmapDataPtr screenshot(std::string_view name, double scale = 1);

protected:
    virtual void runFrame() { stage().advanceFrame(); }
    /// An off-screen window, opened at the first call.
    platform::Window& window();

private:
    std::unique_ptr<platform::Window> _window;
    long long _frames = 0;
    platform::ScopedHandle _errorListener;
};

}  // namespace support
