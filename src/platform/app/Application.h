#pragma once

#include <functional>

namespace platform {

/// The whole life of the program: the command line, the settings, the window, the main loop and the teardown.
struct Application {
    /// Runs once the settings are read, before the window opens. An error here ends the program.
    std::function<void()> prepare;
    /// Puts the game on the stage. An error here ends the program.
    std::function<void()> start;

    /// Returns the exit status, having written the reason for a failure to stderr as one line.
    int run(int argc, const char* const* argv) const;
};

}  // namespace platform
