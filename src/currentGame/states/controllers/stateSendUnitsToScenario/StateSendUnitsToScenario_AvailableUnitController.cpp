/*
 * Offers one kind of unit with a button that sends one of them at a time. A press goes through
 * onClick to the owner's callback, and set_count keeps the number, the label and the button's
 * state in step.
 */
#include "currentGame/states/controllers/stateSendUnitsToScenario/StateSendUnitsToScenario_AvailableUnitController.h"

#include "DEF.h"
#include "currentGame/idle/IdleResource.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "platform/toolkit/controls/Button.h"
#include "platform/toolkit/controls/Image.h"

namespace currentGame {

using namespace platform::toolkit;

StateSendUnitsToScenario_AvailableUnitController::StateSendUnitsToScenario_AvailableUnitController(
    const IdleResource& unit, int count, std::function<bool()> addCallback)
    : LayoutController("ui/states/StateSendUnitsToScenario/AvailableUnit.xml"), _addCallback(std::move(addCallback)) {
    get_view()->set_id(unit.id);
    require("UnitName").set_text(unit.name);
    Image& icon = require<Image>("UnitIcon");
    icon.set_resource(UnitFactory::get_instance().getBitmapForId(unit.id, DEF::UNIT_SCALE_IN_UI, "blue"));
    // The icon carries the unit's id as well, so code that holds only the icon can tell which unit
    // it shows.
    icon.userData = unit.id;
    set_count(count);
    require<Button>("Send").set_onClick([this](UIEvent&) { onClick(); });
}

void StateSendUnitsToScenario_AvailableUnitController::set_count(int count) {
    _count = count;
    require("Send").set_disabled(count <= 0);
    require("UnitCount").set_text("x" + std::to_string(count));
}

void StateSendUnitsToScenario_AvailableUnitController::onClick() {
    // The callback is not asked at a count of 0. If it refuses, the count stays: from 3, an
    // accepted press leaves 2, a refused one 3.
    if (_count > 0 && _addCallback()) set_count(_count - 1);
}

}  // namespace currentGame
