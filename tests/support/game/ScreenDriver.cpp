/*
 * Sets up a screen manager on the test's stage with a blank screen at the bottom, then updates and
 * paints it on each frame event. Screens under test open as pop-ups over whichever state is
 * current.
 */
#include "support/game/ScreenDriver.h"

#include <gtest/gtest.h>

#include "currentGame/gamestate/GameState.h"
#include "currentGame/states/boot/Skin.h"
#include "platform/core/Error.h"
#include "varesk/facades/AnalyticsFacade.h"

namespace support {

namespace {

class BlankScreen : public varesk::State {
public:
    // The value set here is what each update returns.
    void show() override { _exitForm = CONTINUE; }
    int update() override { return _exitForm; }
};

}  // namespace

ScreenDriver::ScreenDriver() {
    _scope += platform::listenToUncaughtErrors(
        [](const std::exception& error) { ADD_FAILURE() << "uncaught: " << error.what(); });
    currentGame::registerSkin();
    screens.init(std::make_shared<BlankScreen>(), std::make_unique<currentGame::GameState>(), {.keyboard = true});
    varesk::AnalyticsFacade::get_instance().init("", "");
    _scope += stage().addEventListener(platform::Event::ENTER_FRAME, [this] {
        // Updating first means that the frame paints the state just reached.
        screens.update();
        screens.paint();
    });
}

ScreenDriver::~ScreenDriver() = default;

void ScreenDriver::open(std::shared_ptr<varesk::State> screen) {
    screens.get_state()->openPopup(std::move(screen));
    // One step runs before the caller gets control back.
    step();
}

}  // namespace support
