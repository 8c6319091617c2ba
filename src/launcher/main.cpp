#include "Main.h"
#include "platform/app/Application.h"
#include "varesk/gamestate/GameStateManager.h"

int main(int argc, char** argv) {
    const platform::Application application{
        // A second instance, or a save that cannot be read, is refused before any window shows.
        .prepare =
            [] {
                varesk::GameStateManager::get_instance();
                Main::prepareFirstFrame();
            },
        .start = [] { Main::main(); },
    };
    return application.run(argc, argv);
}
