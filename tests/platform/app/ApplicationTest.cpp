/*
 * Runs the application once per expectation, each time in a child process, and judges it by exit
 * status and stderr. Status 1 means that the start failed, 2 that the command line was refused.
 * Through `prepare` a test can look at the settings that the command line led to, and then stop
 * the start with an `Error`.
 */
#include "platform/app/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Error.h"
#include "platform/core/Trace.h"
#include "platform/services/LaunchSettings.h"

namespace platform {
namespace {

using testing::ExitedWithCode;

/// Each launch runs in a process of its own, on a machine without a display.
class ApplicationDeathTest : public testing::Test {
protected:
    // The threadsafe style starts the test binary anew for each death test instead of only
    // forking, so no singleton state or thread carries over.
    ApplicationDeathTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    [[noreturn]] static void launch(
        std::vector<const char*> arguments, std::function<void()> prepare = [] {}) {
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
        arguments.insert(arguments.begin(), "corvantis");
        // No launch here may get as far as the second callable: an abort ends the child by a
        // signal, which `ExitedWithCode` does not match.
        const Application application{std::move(prepare), [] { std::abort(); }};
        std::_Exit(application.run(static_cast<int>(arguments.size()), arguments.data()));
    }
};

TEST_F(ApplicationDeathTest, SaysInOneLineWhyItCannotStart) {
    EXPECT_EXIT(launch({}), ExitedWithCode(1), "^corvantis: no display[^\n]*\n$");
    EXPECT_EXIT(launch({"--settings", "absent.json"}), ExitedWithCode(1), "^corvantis: [^\n]*absent.json[^\n]*\n$");
}

TEST_F(ApplicationDeathTest, ReadsTheCommandLine) {
    EXPECT_EXIT(launch({"--version"}), ExitedWithCode(0), "^$");
    EXPECT_EXIT(launch({"--fast"}), ExitedWithCode(2), "--fast");
    // An empty path is not the default: a start from an unset variable would begin a new game.
    EXPECT_EXIT(launch({"--data-dir", ""}), ExitedWithCode(2), "--data-dir: an empty path names nothing");
    EXPECT_EXIT(launch({"--settings", ""}), ExitedWithCode(2), "--settings: an empty path names nothing");

    const auto tellFolder = [] {
        trace("folder {}", LaunchSettings::get_instance().dataFolder.filename().string());
        throw Error("far enough");
    };
    EXPECT_EXIT(launch({"--verbose", "--data-dir", "elsewhere"}, tellFolder), ExitedWithCode(1), "folder elsewhere\n");
    // Without `--verbose` the trace is silent: the anchored pattern leaves room for the error's
    // line alone.
    EXPECT_EXIT(launch({}, tellFolder), ExitedWithCode(1), "^corvantis: far enough\n$");
}

}  // namespace
}  // namespace platform
