#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ScopedHandle.h"
#include "support/StageDriver.h"
#include "support/TraceLog.h"
#include "varesk/statelib/StateManager.h"

class Main;

namespace support {

/// Runs the real game, with the shipped assets, on virtual time. An error that escapes a frame fails the test.
class GameDriver : public StageDriver {
public:
    GameDriver();
    ~GameDriver() override;

    /// Starts the program; the boot screens follow as frames run.
    void launch();
    /// Launches, and runs until the boot screens and the realm's entry have given way to a screen that waits for the
    /// player, and that screen has faded in.
    void start();
    /// Closes the window: the game hears that it goes to the background, in front or not, and ends.
    void close();
    /// Ends the game as a crash or a power cut does: whatever was not saved is gone.
    void kill();
    /// Closes the game, lets time pass and starts it again.
    void reopen(std::chrono::milliseconds away = {});
    /// Moves the clock in one jump, as a laptop that slept does, and runs a few frames.
    void skip(std::chrono::milliseconds time);

    varesk::StateManager& screens();
    /// The current screen as a `Screen`, or null when it is another.
    template <class Screen>
    std::shared_ptr<Screen> current() {
        return std::dynamic_pointer_cast<Screen>(screens().get_state());
    }
    /// The class name of the current screen, without its namespace.
    std::string currentName();
    /// Runs until the screen of that class name is current and has faded in; throws when it does not come.
    void waitFor(const std::string& screenName, double seconds = 15);

    TraceLog traces;

private:
    std::weak_ptr<Main> _main;
    platform::ScopedHandle _errorListener;
};

}  // namespace support
