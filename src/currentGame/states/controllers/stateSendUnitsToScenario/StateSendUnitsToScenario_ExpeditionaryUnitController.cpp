/*
 * Switches one slot between empty and filled. init and reset both set the same three things, the
 * button's handler, the picture and the icon's userData, so either can follow the other without
 * leaving anything of the earlier state.
 */
#include "currentGame/states/controllers/stateSendUnitsToScenario/StateSendUnitsToScenario_ExpeditionaryUnitController.h"

#include "DEF.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "platform/toolkit/controls/Button.h"
#include "platform/toolkit/controls/Image.h"

namespace currentGame {

using namespace platform::toolkit;

StateSendUnitsToScenario_ExpeditionaryUnitController::StateSendUnitsToScenario_ExpeditionaryUnitController()
    : LayoutController("ui/states/StateSendUnitsToScenario/ExpeditionaryUnit.xml") {
    reset();
}

void StateSendUnitsToScenario_ExpeditionaryUnitController::init(const std::string& unitId,
                                                                std::function<void()> onClick) {
    require<Button>("Cancel").set_onClick([onClick = std::move(onClick)](UIEvent&) { onClick(); });
    Image& icon = require<Image>("UnitIcon");
    icon.set_resource(UnitFactory::get_instance().getBitmapForId(unitId, DEF::UNIT_SCALE_IN_UI, "blue"));
    icon.userData = unitId;
}

void StateSendUnitsToScenario_ExpeditionaryUnitController::reset() {
    // An empty slot must not call the handler of the unit it held before.
    require<Button>("Cancel").set_onClick(nullptr);
    Image& icon = require<Image>("UnitIcon");
    // A transparent picture stands in for the unit, and the cleared userData below marks the icon
    // as holding none.
    icon.set_resource("ui/img/nullTransparent.png");
    icon.userData.clear();
}

}  // namespace currentGame
