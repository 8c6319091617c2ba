#include <fmt/format.h>

#include "Main.h"
#include "platform/app/Application.h"
#include "platform/app/StandardStreams.h"
#include "platform/core/Terminal.h"
#include "platform/services/Achievements.h"
#include "varesk/gamestate/GameStateManager.h"

int main(int argc, char** argv) {
    platform::openClosedStandardStreams();
    const platform::Application application{
        // A second instance, or a save that cannot be read, is refused before any window shows: the first use of
        // the manager claims the data folder and reads the saved files. Only their judging waits for the record.
        .prepare =
            [] {
                varesk::GameStateManager::get_instance();
                Main::prepareFirstFrame();
            },
        .start = [] { Main::main(); },
        // The only waits for the disk: every write during play goes on a thread of its own.
        .finish =
            [] {
                if (const auto lost = platform::Achievements::finishWrites()) {
                    platform::printLine(fmt::format("corvantis: {}", *lost));
                }
                return varesk::GameStateManager::get_instance().finishSaves();
            },
    };
    return application.run(argc, argv);
}
