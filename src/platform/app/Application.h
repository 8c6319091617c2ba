#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

/// The whole life of the program: the command line, the settings, the window, the main loop and the teardown.
struct Application {
    /// Runs once the settings are read, before the window opens. An error here ends the program.
    std::function<void()> prepare;
    /// Puts the game on the stage. An error here ends the program.
    std::function<void()> start;
    /// Runs once the last frame is over and the game has saved on its way out. Gives what could not be saved, if
    /// anything: the program then says so on stderr and ends with UNSAVED.
    std::function<std::optional<std::string>()> finish;

    /// The exit status of a game that ended, but whose last save failed. 1 and 2 are an error and a bad command line.
    static constexpr int UNSAVED = 3;

    /// Returns the exit status, having written the reason for a failure to stderr as one line.
    int run(int argc, const char* const* argv) const;
};

}  // namespace platform
