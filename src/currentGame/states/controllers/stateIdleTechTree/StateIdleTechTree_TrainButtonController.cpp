/*
 * Builds one row of the training list and reports taps on it. A tap puts the button in its pressed
 * frame, plays the click and passes the unit's id to the callback. The row does not release
 * itself: it looks pressed until `unselect` is called, so whoever handles the selection must
 * release the row chosen before.
 */
#include "currentGame/states/controllers/stateIdleTechTree/StateIdleTechTree_TrainButtonController.h"

#include "currentGame/idle/IdleProduct.h"
#include "currentGame/idle/IdleResource.h"
#include "currentGame/states/controllers/stateIdleTechTree/RoleFrame.h"
#include "currentGame/states/controllers/stateIdleTechTree/TutorialTargets.h"
#include "currentGame/states/controllers/stateIdleTechTree/UnitPortrait.h"
#include "platform/assets/Symbols.h"
#include "platform/display/MouseEvent.h"
#include "varesk/media/MediaPlayer.h"
#include "varesk/ui/TextController.h"

namespace currentGame {

constexpr platform::Point PORTRAIT_ROOM{54, 52};

StateIdleTechTree_TrainButtonController::StateIdleTechTree_TrainButtonController(
    const IdleProduct& product, std::function<void(const std::string& unitId)> selectCallback)
    : view(platform::Symbols::create("TrainUnitButtonMc")),
      _unitId(product.id),
      _button(view->child("buyButton")->child<platform::MovieClip>("button")) {
    view->set_name(_unitId);
    view->child<platform::MovieClip>("background")->gotoAndStop(roleFrame(product.role));
    view->child("unitDockPoint")->addNew<UnitPortrait>(PORTRAIT_ROOM)->showUnit(_unitId);
    // The text wrapper can be a temporary, since the name is written once and never changes.
    varesk::TextController(view->child("nameText")).set_text(IdleResource::nameOf(_unitId));

    // Captures `this` for the button and the id, so the row must stay at one address while the
    // listener is alive.
    const auto onTap = [this, select = std::move(selectCallback)] {
        _button->gotoAndStop("pressed");
        varesk::MediaPlayer::get_instance().play(varesk::SND_BUTTON_CLICK);
        select(_unitId);
    };
    _tapListener = view->child("buyButton")->child("touchArea")->addEventListener(platform::MouseEvent::CLICK, onTap);
}

void StateIdleTechTree_TrainButtonController::update() const {
    // Only the tutorial's unit registers a position. It is done at each update so that the
    // registered place follows the row when the list moves.
    if (_unitId == TUTORIAL_UNIT) registerCentre(TutorialCoordinate::SELECT_PEASANT, *view);
}

}  // namespace currentGame
