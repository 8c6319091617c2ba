/*
 * Holds what the currency counters share: the symbol, its text, the buy button and the tutorial's
 * lock, while subclasses supply the amount and the button's action.
 */
#include "currentGame/states/controllers/stateStrategicMap/StateStrategicMap_CoinsController.h"

#include "currentGame/states/controllers/stateStrategicMap/TutorialLock.h"
#include "platform/assets/Symbols.h"
#include "platform/display/Stage.h"

namespace currentGame {

// The view is made first because the members after it look up its children. get_coins is still
// pure virtual here, so the first updateCoins is left to the subclass.
StateStrategicMap_CoinsController::StateStrategicMap_CoinsController(StateStrategicMap& map, std::string_view symbol,
                                                                     std::string name, double x)
    : _state(map),
      _view(platform::Symbols::create(symbol)),
      _coinsText(_view->child("text")),
      _buyButton("BuyButton", _view->child("buyButton"), [this] { onBuyCoins(); }),
      _tutorialLock(lockDuringTutorial([this](bool locked) { _view->set_visible(!locked); })) {
    _view->set_name(std::move(name));
    _view->set_position(x, platform::Stage::HEIGHT);
}

StateStrategicMap_CoinsController::~StateStrategicMap_CoinsController() {
    _view->removeFromParent();
}

}  // namespace currentGame
