/*
 * Builds one army tile from a unit id and keeps its count current. The constructor settles all
 * that stays fixed: the background for the unit's role, the portrait and the pointer listeners.
 * After that, `update` changes the count alone. The tooltip itself belongs to the caller, who is
 * told through two callbacks when the pointer enters and leaves.
 */
#include "currentGame/states/controllers/stateIdleTechTree/StateIdleTechTree_ArmyUnitController.h"

#include "currentGame/idle/status/IdleResourceStatus.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "currentGame/states/controllers/stateIdleTechTree/RoleFrame.h"
#include "currentGame/states/controllers/stateIdleTechTree/UnitPortrait.h"
#include "currentGame/states/controllers/stateIdleTechTree/ValueTexts.h"
#include "platform/assets/Symbols.h"
#include "platform/display/MouseEvent.h"

namespace currentGame {

using platform::MouseEvent;

constexpr platform::Point PORTRAIT_ROOM{62, 64};

StateIdleTechTree_ArmyUnitController::StateIdleTechTree_ArmyUnitController(const std::string& unitId,
                                                                           ShowTooltip showTooltip,
                                                                           std::function<void()> hideTooltip)
    : view(platform::Symbols::create("ArmyUnitMc")), _countText(view->child("unitCount")) {
    view->set_name(unitId);
    view->child<platform::MovieClip>("background")
        ->gotoAndStop(roleFrame(UnitFactory::get_instance().requirePrototypeFor(unitId).get_unitRole()));
    view->child("unitDockPoint")->addNew<UnitPortrait>(PORTRAIT_ROOM)->showUnit(unitId);

    const auto touchArea = view->child("touchArea");
    // The id is captured by value, because the parameter is a reference that may be gone when the
    // pointer arrives. `this` is not captured, so the listener does not depend on where the
    // controller lives. The position passed on is the one at entry; later moves over the tile are
    // not reported.
    _scope += touchArea->addEventListener<MouseEvent>(
        MouseEvent::ROLL_OVER,
        [unitId, show = std::move(showTooltip)](const MouseEvent& event) { show(unitId, event.stageX, event.stageY); });
    _scope += touchArea->addEventListener(MouseEvent::ROLL_OUT, std::move(hideTooltip));
}

void StateIdleTechTree_ArmyUnitController::update(const IdleResourceStatus& status) {
    _countText.set_text(countText(status.owned));
}

}  // namespace currentGame
