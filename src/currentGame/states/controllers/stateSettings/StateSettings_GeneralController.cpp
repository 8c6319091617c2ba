/*
 * Wires the reset button to the settings screen's tryToReset. The handler keeps a reference to the
 * screen, which must therefore outlive the button's use.
 */
#include "currentGame/states/controllers/stateSettings/StateSettings_GeneralController.h"

#include "currentGame/states/popups/StateSettings.h"
#include "platform/toolkit/controls/Button.h"

namespace currentGame {

using namespace platform::toolkit;

StateSettings_GeneralController::StateSettings_GeneralController(StateSettings& screen)
    : LayoutController("assets/ui/states/StateSettings/General.xml") {
    require<Button>("ResetGame").set_onClick([&screen](UIEvent&) { screen.tryToReset(); });
}

}  // namespace currentGame
