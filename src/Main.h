#pragma once

#include <memory>

#include "platform/core/Scope.h"
#include "platform/display/Sprite.h"

namespace varesk {
class StateManager;
}

/// The game's root display object. On the stage it starts the services and the first screen, and from then on drives
/// the screens from the frame event.
class Main : public platform::Sprite {
public:
    /// Starts the game on the stage. It ends with `platform::destroySingletons()`.
    static std::shared_ptr<Main> main();

    /// Starts decoding the first picture, which then goes on while the window opens.
    static void prepareFirstFrame();

    Main();
    ~Main() override;

    varesk::StateManager& get_stateManager() { return *_stateManager; }

private:
    void init();
    void addSideBars();
    void simpleUpdate();

    bool _inited = false;
    std::unique_ptr<varesk::StateManager> _stateManager;
    platform::Scope _scope;
};
