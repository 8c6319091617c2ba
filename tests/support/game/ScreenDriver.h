#pragma once

#include <memory>

#include "support/StageDriver.h"
#include "support/TraceLog.h"
#include "varesk/statelib/StateManager.h"

namespace support {

/// Runs single screens over a blank one, with the player record, the skin and page views but without the rest of the
/// start-up. currentGame/states/boot/GameAssets.h loads what else a screen needs. An uncaught error fails the test.
class ScreenDriver : public StageDriver {
public:
    ScreenDriver();
    ~ScreenDriver() override;

    /// Opens a new `Screen` over the current one, as a pop-up is opened. It has had `init` and `show`, and no update.
    template <class Screen, class... Arguments>
    std::shared_ptr<Screen> open(Arguments&&... arguments) {
        auto screen = std::make_shared<Screen>(std::forward<Arguments>(arguments)...);
        open(screen);
        return screen;
    }
    void open(std::shared_ptr<varesk::State> screen);

    /// The current screen as a `Screen`, or null when it is another.
    template <class Screen>
    std::shared_ptr<Screen> current() const {
        return std::dynamic_pointer_cast<Screen>(screens.get_state());
    }

    TraceLog traces;
    varesk::StateManager screens{stage()};

private:
    platform::Scope _scope;
};

}  // namespace support
