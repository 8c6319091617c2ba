/*
 * Runs the program from command line to exit status. Settings are loaded before the game prepares,
 * the window opens next, and the game starts only once sound, fonts and error notices are set up.
 * After the main loop the game finishes its saves, and the singletons are torn down last. Errors
 * derived from std::exception on the way become one line on stderr and a failing status.
 */
#include "platform/app/Application.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

#include "platform/app/MainLoop.h"
#include "platform/app/Window.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Fonts.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Error.h"
#include "platform/core/Scope.h"
#include "platform/core/Singleton.h"
#include "platform/core/Trace.h"
#include "platform/display/Stage.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/LaunchSettings.h"
#include "platform/services/Notices.h"

namespace platform {
namespace {

// An empty path means that the option was not given, as the parser refuses one that is given
// empty.
struct LaunchOptions {
    std::string dataFolder, settingsFile;
    bool verbose = false;
};

/// Gives the exit status when the command line itself ends the program.
std::optional<int> parseOptions(int argc, const char* const* argv, LaunchOptions& options) {
    CLI::App parser(CORVANTIS_DESCRIPTION, "corvantis");
    // An empty path is most likely a variable that was not set, and the default in its place would start afresh.
    const auto notEmpty = [](const std::string& path) { return path.empty() ? "an empty path names nothing" : ""; };
    parser.add_option("--data-dir", options.dataFolder, "Folder of the saved game [$XDG_DATA_HOME/corvantis]")
        ->type_name("DIR")
        ->check(notEmpty);
    parser.add_option("--settings", options.settingsFile, "Settings file [$XDG_CONFIG_HOME/corvantis/settings.json]")
        ->type_name("FILE")
        ->check(notEmpty);
    parser.add_flag("--verbose", options.verbose, "Write the debug trace to stderr");
    parser.set_version_flag("--version", fmt::format("{} {}", LaunchSettings::APPLICATION_NAME, CORVANTIS_VERSION));
    // CLI11 also throws for --help and --version, and exit() prints the fitting text and returns 0
    // for them. Its various error codes are all folded into 2, which keeps them apart from 1 for a
    // failed run and 3 for a failed save.
    try {
        parser.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& outcome) {
        constexpr int BAD_USAGE = 2;
        return parser.exit(outcome) == 0 ? EXIT_SUCCESS : BAD_USAGE;
    }
}

void printTrace(std::string_view line) {
    // A string_view need not end in a null character, so the length is passed as the precision.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace

int Application::run(int argc, const char* const* argv) const {
    LaunchOptions options;
    if (const auto status = parseOptions(argc, argv, options)) return *status;
    // Declared outside the try block, so it lives through the teardown of the singletons as well.
    const ScopedHandle tracing = options.verbose ? listenToTrace(printTrace) : ScopedHandle();

    int status = EXIT_SUCCESS;
    try {
        catchEndingSignals();
        LaunchSettings::get_instance().load(options.dataFolder, options.settingsFile);
        prepare();
        Window window(LaunchSettings::APPLICATION_NAME, Window::Kind::DESKTOP);
        runGuarded([&window] { window.setIcon(*Assets::getBitmapData("icon.png")); });
        // Declared after the window, so it is destroyed before it; the callback holds a reference
        // to the window.
        const ScopedHandle raising = DesktopNotifications::get_instance().addEventListener(
            NotificationEvent::CLICKED, [&window] { window.bringToFront(); });
        Mixer::get_instance().openDevice();
        Fonts::get_instance();  // Without them no later error could be shown, so their own stops the start.
        Notices::get_instance().showUncaughtErrors();
        Scope listeners;
        Stage& stage = Stage::get_instance();
        for (const auto change : {Event::ACTIVATE, Event::DEACTIVATE}) {
            // Both events share one handler, which reads the stage's state instead of relying on
            // which event came.
            listeners += stage.addEventListener(
                change, [&stage] { Mixer::get_instance().set_inBackground(!stage.get_active()); });
        }
        start();
        runMainLoop(window, stage);
        // finish may be left unset, which counts as nothing unsaved. prepare and start may not:
        // calling an empty std::function throws.
        if (const std::optional<std::string> unsaved = finish ? finish() : std::nullopt) {
            std::fprintf(stderr, "corvantis: %s\n", unsaved->c_str());
            status = UNSAVED;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "corvantis: %s\n", error.what());
        status = EXIT_FAILURE;
    }
    // Runs after success and failure alike. By then, leaving the try block has destroyed the
    // listeners and the window, which were set up while the singletons existed.
    destroySingletons();
    return status;
}

}  // namespace platform
