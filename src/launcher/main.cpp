#include "Main.h"
#include "platform/app/Application.h"
#include "platform/app/StandardStreams.h"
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
        .finish = [] { return varesk::GameStateManager::get_instance().finishSaves(); },
    };
    return application.run(argc, argv);
}
