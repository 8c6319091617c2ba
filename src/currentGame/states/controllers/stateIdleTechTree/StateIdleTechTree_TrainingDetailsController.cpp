/*
 * Shows the selected unit in detail and offers to train it or to buy it with diamonds.
 * `updateUnit` fills in the description and passes the unit's product to `showOffer`, which
 * remembers it in `_product`. `updateButtons` and both tap handlers work from that pointer, and a
 * null one means that nothing is on offer. What is allowed, and the training and buying
 * themselves, are left to the callbacks in `_actions`.
 */
#include "currentGame/states/controllers/stateIdleTechTree/StateIdleTechTree_TrainingDetailsController.h"

#include "currentGame/idle/IdleProduct.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "currentGame/rewards/RewardCost.h"
#include "currentGame/states/controllers/stateIdleTechTree/TutorialTargets.h"
#include "currentGame/states/controllers/stateIdleTechTree/UnitPortrait.h"
#include "currentGame/states/controllers/stateIdleTechTree/ValueTexts.h"
#include "platform/assets/Symbols.h"
#include "varesk/util/TimeUtil.h"

namespace currentGame {

constexpr platform::Point PORTRAIT_ROOM{104, 128};

// The last button reads `buyCoins` from the member, because the parameter has already been moved
// from; `_actions` must therefore be declared before that button.
StateIdleTechTree_TrainingDetailsController::StateIdleTechTree_TrainingDetailsController(Actions actions)
    : view(platform::Symbols::create("TrainingDetailsMc")),
      _actions(std::move(actions)),
      _image(view->child("unitDockPoint")->addNew<UnitPortrait>(PORTRAIT_ROOM, DEF::UNIT_SCALE_IN_DETAIL)),
      _statsStar(*view->child("statsStarDockPoint")),
      _unitNameText(view->child("unitName")),
      _trainTimeText(view->child("trainTime")),
      _trainCostText(view->child("trainButton")->child("text")),
      _premiumCostText(view->child("buyButton")->child("text")),
      _trainButton("", view->child("trainButton"), [this] { onTrain(); }),
      _buyButton("", view->child("buyButton"), [this] { onBuy(); }),
      _buyCoinsButton("", view->child("buyCoinsButton"), _actions.buyCoins) {
    // Hides both offer buttons until a unit is selected.
    showOffer(nullptr);
}

void StateIdleTechTree_TrainingDetailsController::updateUnit(const std::string& unitId) {
    const Unit& unit = UnitFactory::get_instance().requirePrototypeFor(unitId);
    view->gotoAndStop("unit");
    _unitNameText.set_text(unit.unitName);
    _image->showUnit(unitId);
    view->child<platform::MovieClip>("armorType")->gotoAndStop(toString(unit.get_armorType()));
    _statsStar.setupNewStats(unit);
    // A unit without a product still gets its name, figure and stats, but no time, price or
    // buttons.
    showOffer(IdleProduct::get(unitId));
    // Has to come after `showOffer`, which sets `_product`. Without an offer the train button is
    // hidden, and the tutorial is neither pointed to it nor told of the step.
    if (_product && unitId == TUTORIAL_UNIT) {
        registerCentre(TutorialCoordinate::TRAIN_PEASANT, *_trainButton.get_asset());
        TutorialManager::get_instance().report(TutorialStepEvent::STEP_PEASANT_SELECTED);
    }
}

// Can be called at any time to follow changes in what the player may do; the texts stay as they
// are.
void StateIdleTechTree_TrainingDetailsController::updateButtons() {
    if (!_product) return;
    _trainButton.set_enabled(_actions.canTrain(*_product));
    _buyButton.set_enabled(_actions.canBuy(*_product));
}

void StateIdleTechTree_TrainingDetailsController::showOffer(const IdleProduct* product) {
    // Stored before anything else, as `updateButtons` reads the member and not the parameter.
    _product = product;
    _trainButton.set_visible(product != nullptr);
    _buyButton.set_visible(product != nullptr);
    _trainTimeText.set_text(product ? varesk::TimeUtil::formatTime(realBuildTime(*product)) : "");
    // The cost texts need no clearing, since they sit on the buttons that have just been hidden.
    if (!product) return;
    _trainCostText.set_text(moneyText(product->cost));
    // The diamond price comes from the same real build time that is shown above, so the two agree.
    _premiumCostText.set_text(std::to_string(RewardCost::diamondsFromTime(realBuildTime(*product), false)));
    updateButtons();
}

void StateIdleTechTree_TrainingDetailsController::onTrain() const {
    // The button follows the rule a frame late, and two taps can fall into one frame.
    if (_product && _actions.canTrain(*_product)) _actions.train(_product->id);
}

void StateIdleTechTree_TrainingDetailsController::onBuy() const {
    // The rule is asked again at the tap, as in `onTrain`, so a second tap in the same frame is
    // judged by what the first one left.
    if (_product && _actions.canBuy(*_product)) _actions.buy(_product->id);
}

}  // namespace currentGame
