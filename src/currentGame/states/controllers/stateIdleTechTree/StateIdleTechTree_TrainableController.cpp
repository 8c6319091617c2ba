/*
 * Shows one unit on a factory card with the level it needs. The level text is fixed at
 * construction, but the figure is first drawn by `update`, which also chooses between the unlocked
 * and the greyed look.
 */
#include "currentGame/states/controllers/stateIdleTechTree/StateIdleTechTree_TrainableController.h"

#include "currentGame/states/controllers/stateIdleTechTree/UnitPortrait.h"
#include "currentGame/states/controllers/stateIdleTechTree/ValueTexts.h"
#include "platform/assets/Symbols.h"
#include "varesk/ui/TextController.h"

namespace currentGame {

constexpr platform::Point PORTRAIT_ROOM{44, 42};

StateIdleTechTree_TrainableController::StateIdleTechTree_TrainableController(std::string productId, int neededLevel)
    : view(platform::Symbols::create("TrainableUnitMc")),
      _productId(std::move(productId)),
      _neededLevel(neededLevel),
      _image(view->child("unitDockPoint")->addNew<UnitPortrait>(PORTRAIT_ROOM)) {
    view->set_name(_productId);
    varesk::TextController(view->child("unitCount")).set_text(countText(neededLevel));
}

void StateIdleTechTree_TrainableController::update(int factoryLevel) {
    // Reaching the level is enough: a unit that needs 5 is "disabled" at 4 and "idle" at 5. The
    // same word names the tile's frame and the figure's pose, so the two cannot differ.
    const char* pose = factoryLevel >= _neededLevel ? "idle" : "disabled";
    view->gotoAndStop(pose);
    _image->showUnit(_productId, pose);
}

}  // namespace currentGame
