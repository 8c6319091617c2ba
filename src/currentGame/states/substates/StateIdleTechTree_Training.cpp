/*
 * Runs the training tab: the list of trainable units, the production queue and the card with the
 * details of the selected unit. A tap on a unit fills the card, whose buttons call back here to
 * train it for money, buy it for diamonds or get more diamonds. Training goes straight to the
 * engine, while the diamond deals open a pop-up through `offer`. Finished units come back as
 * engine events, which update the army tab and tell the player. Since money is shared with the
 * buildings, spending or refunding it here also refreshes their cards.
 */
#include "currentGame/states/substates/StateIdleTechTree_Training.h"

#include <fmt/format.h>

#include "currentGame/events/TextMessageEvent.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/idle/IdleEvent.h"
#include "currentGame/idle/IdleProduct.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "currentGame/media/SoundCatalogue.h"
#include "currentGame/rewards/DiamondRefill.h"
#include "currentGame/rewards/kinds/BuyUnitReward.h"
#include "currentGame/rewards/kinds/FastBuildUnitReward.h"
#include "currentGame/rewards/kinds/PremiumCurrencyReward.h"
#include "currentGame/states/controllers/stateIdleTechTree/StateIdleTechTree_QueueItemController.h"
#include "currentGame/states/controllers/stateIdleTechTree/StateIdleTechTree_TrainButtonController.h"
#include "currentGame/states/controllers/stateIdleTechTree/StateIdleTechTree_TrainingDetailsController.h"
#include "currentGame/states/controllers/stateIdleTechTree/TutorialTargets.h"
#include "currentGame/states/controllers/stateIdleTechTree/ValueTexts.h"
#include "currentGame/states/idle/StateIdleTechTree.h"
#include "currentGame/states/popups/StateConfirmationPopup.h"
#include "currentGame/states/substates/StateIdleTechTree_Army.h"
#include "currentGame/states/substates/StateIdleTechTree_Buildings.h"
#include "varesk/facades/AchievementsFacade.h"
#include "varesk/facades/AnalyticsFacade.h"
#include "varesk/media/MediaPlayer.h"
#include "varesk/ui/ScrollController.h"
#include "varesk/ui/layout/Layout.h"
#include "varesk/util/TimeUtil.h"

namespace currentGame {

namespace {

constexpr double QUEUE_WIDTH = 400;
constexpr platform::Rectangle LIST_VIEWPORT{0, 0, 430, 332};
constexpr double DIAMONDS_PER_VIDEO = 15;

// Used both for the test in `canBuyUnit` and for the offer in `onBuyUnit`, so that the button and
// the pop-up go by the same price.
RewardCost diamondPrice(const IdleProduct& product) {
    return RewardCost::rewardCostFromTime(realBuildTime(product), false);
}

}  // namespace

StateIdleTechTree_Training::StateIdleTechTree_Training(StateIdleTechTree& state)
    : _state(state),
      _idleEngine(state.get_idleEngine()),
      _trainables(state.get_trainPanel().child("trainUnitsDockPoint")) {}

StateIdleTechTree_Training::~StateIdleTechTree_Training() = default;

// Needs only what the constructor sets up, so the buildings tab can hand over units before `init`
// has run. A unit that already has a button is ignored, and a negative index puts the button last.
void StateIdleTechTree_Training::initTrainable(const IdleProduct& product, int index) {
    if (_trainableControllers.contains(product.id)) return;
    const auto& button = _trainableControllers.set(
        product.id, std::make_unique<StateIdleTechTree_TrainButtonController>(
                        product, [this](const std::string& unitId) { onSelectUnit(unitId); }));
    _trainables->addChildAt(button->view, index < 0 ? _trainables->get_numChildren() : index);
    varesk::Layout::asGrid(*_trainables, 1);
    button->update();
}

// The listeners come last because their handlers use what is built above them: `onNewUnit`, for
// one, goes straight to `_army`.
void StateIdleTechTree_Training::init() {
    initQueue();
    _army = std::make_unique<StateIdleTechTree_Army>(_state);
    _trainablesScrollController = std::make_unique<varesk::ScrollController>(_trainables, LIST_VIEWPORT);
    initDetails();

    const auto listen = [this](std::string_view type, void (StateIdleTechTree_Training::*handler)(const std::string&)) {
        // The inner lambda copies `handler`, a parameter that is gone once `listen` returns, while
        // the event may come much later.
        _scope += _idleEngine.addEventListener<IdleEvent>(
            type, [this, handler](const IdleEvent& event) { (this->*handler)(event.id); });
    };
    listen(IdleEvent::EVENT_NEW_TRAINABLE, &StateIdleTechTree_Training::onNewTrainable);
    listen(IdleEvent::EVENT_NEW_UNIT, &StateIdleTechTree_Training::onNewUnit);
    listen(IdleEvent::EVENT_CAN_BUY_UNIT, &StateIdleTechTree_Training::updateTrainButton);
}

void StateIdleTechTree_Training::initQueue() {
    platform::Sprite& dock = *_state.get_trainPanel().child("queueDockPoint");
    for (int slot = 0; slot < _idleEngine.maxProductionSpots; ++slot) {
        _queueControllers.push_back(std::make_unique<StateIdleTechTree_QueueItemController>(
            slot, [this](int index) { onCancelTraining(index); }));
        dock.addChild(_queueControllers.back()->view);
    }
    // The controllers are new and have shown nothing yet, so each spot is marked as changed before
    // the first `updateQueue`.
    for (IdleProductionSpot& spot : _idleEngine.get_productionSpots()) spot.invalidated = true;
    varesk::Layout::asGrid(dock, _idleEngine.maxProductionSpots, QUEUE_WIDTH);
    updateQueue();
}

void StateIdleTechTree_Training::initDetails() {
    // The card gets its rules as callbacks, so the limits on money, diamonds and numbers stay in
    // this class.
    _trainingDetailsController = std::make_unique<StateIdleTechTree_TrainingDetailsController>(
        StateIdleTechTree_TrainingDetailsController::Actions{
            .train = [this](const std::string& unitId) { onTrainNewUnit(unitId); },
            .buy = [this](const std::string& unitId) { onBuyUnit(unitId); },
            .buyCoins = [this] { onBuyCoins(); },
            .canTrain = [this](const IdleProduct& product) { return canTrainUnit(product); },
            .canBuy = [this](const IdleProduct& product) { return canBuyUnit(product); },
        });
    const auto dock = _state.get_trainPanel().child("trainingDetailsDockPoint");
    dock->addChild(_trainingDetailsController->view);
    _state.get_trainPanel().addChild(dock);  // Over the scroller, whose viewport reaches under the card.
}

// Requires `init`, which creates the details card. Refreshing its buttons here lets them follow
// the money without waiting for an event.
void StateIdleTechTree_Training::update() {
    updateQueue();
    _trainingDetailsController->updateButtons();
}

void StateIdleTechTree_Training::updateQueue() {
    int slot = 0;
    for (const auto& controller : _queueControllers) {
        // Controllers were added in slot order, so the running number matches each one with its
        // spot. Where the engine has no such spot, the controller is left alone.
        if (auto* spot = _idleEngine.getProductionSpot(slot++)) controller->update(*spot, _state.get_timeCorrection());
    }
}

void StateIdleTechTree_Training::updateTrainButton(const std::string& unitId) {
    if (const auto* button = _trainableControllers.find(unitId)) (*button)->update();
}

// Having exactly the cost is enough: 50 in money trains a unit that costs 50.
bool StateIdleTechTree_Training::canTrainUnit(const IdleProduct& product) const {
    return product.cost <= _idleEngine.get_money() && mayHaveAnother(product);
}

bool StateIdleTechTree_Training::canBuyUnit(const IdleProduct& product) const {
    return diamondPrice(product).amount <= GameState::current().premiumCoins && mayHaveAnother(product);
}

// Infantry has no limit. Of any other unit the player may have one, and one still in the queue
// counts, so a second cannot be ordered while the first is in training.
bool StateIdleTechTree_Training::mayHaveAnother(const IdleProduct& product) const {
    return product.role == UnitRole::INFANTRY ||
           !(_idleEngine.hasUnit(product.id) || _idleEngine.isTrainingUnit(product.id));
}

void StateIdleTechTree_Training::onSelectUnit(const std::string& unitId) {
    for (const auto& [id, button] : _trainableControllers) {
        if (id != unitId) button->unselect();
    }
    _trainingDetailsController->updateUnit(unitId);
}

void StateIdleTechTree_Training::onTrainNewUnit(const std::string& unitId) {
    // Slot numbers start at 0, so only a negative result means that the engine refused. Nothing
    // has to be refreshed then.
    if (_idleEngine.produce(unitId) < 0) return;
    _state.get_buildingsComponent().updateIdleBuildingsUpgrade();
    // The money spent may put other units out of reach too, so the whole list is updated and not
    // just this button.
    for (const auto& [id, button] : _trainableControllers) button->update();

    TutorialManager& tutorial = TutorialManager::get_instance();
    if (!tutorial.get_started() || unitId != TUTORIAL_UNIT) return;
    tutorial.report(TutorialStepEvent::STEP_TRAIN_PEASANT);
    _idleEngine.getProductionSpot(0)->leftTime = 1;  // The lesson does not keep the player waiting.
}

void StateIdleTechTree_Training::onCancelTraining(int slot) {
    // The engine returns the product whose training was cancelled, or null if there was none.
    const IdleProduct* product = _idleEngine.cancelProductionSpot(slot);
    if (!product) return;
    updateTrainButton(product->id);
    // The engine announces nothing for money that went and came back between two of its ticks.
    _state.get_buildingsComponent().updateIdleBuildingsUpgrade();
}

void StateIdleTechTree_Training::onBuyUnit(const std::string& unitId) {
    offer(std::make_shared<BuyUnitReward>(_state.get_player(), unitId, diamondPrice(*IdleProduct::get(unitId))));
}

// Offers 15 diamonds for a video once the waiting time is over. Until then a notice gives the time
// left, converted from milliseconds to seconds: 90000 becomes 90 before it is formatted.
void StateIdleTechTree_Training::onBuyCoins() {
    const double wait = DiamondRefill::get_millisecondsLeft();
    if (wait <= 0) {
        offer(std::make_shared<PremiumCurrencyReward>(_state.get_player(), DIAMONDS_PER_VIDEO,
                                                      RewardCost::REWARDED_VIDEO));
        return;
    }
    _state.openPopup(std::make_shared<StateConfirmationPopup>(
        ConfirmationTitle::INFO,
        fmt::format("Available in\n{}\n\nCome back later!", varesk::TimeUtil::formatTime(wait / 1000)),
        std::vector{ConfirmationResult::OK}));
}

void StateIdleTechTree_Training::onFinishUnitButton() {
    const IdleProductionSpot* head = _idleEngine.getProductionSpot(0);
    // An empty head of the queue leaves nothing to speed up.
    if (!head || head->idle) return;
    // The price is worked out from the time left at the moment of the tap, so a unit that is
    // further along is priced on its shorter remainder.
    const auto reward = std::make_shared<FastBuildUnitReward>(_state.get_player(),
                                                              RewardCost::rewardCostFromTime(head->leftTime, true));
    if (reward->canConsume()) offer(reward);
}

// The reward builds its own pop-up, so this class need not know which means of payment it calls
// for.
void StateIdleTechTree_Training::offer(const std::shared_ptr<Reward>& reward) {
    _state.openPopup(reward->buildValidatorStatePopupWithPopupFeedback(_state));
}

void StateIdleTechTree_Training::onNewTrainable(const std::string& unitId) {
    // Without an index, the new button goes to the end of the list.
    initTrainable(*IdleProduct::get(unitId));
    if (unitId == TUTORIAL_UNIT) TutorialManager::get_instance().report(TutorialStepEvent::STEP_UNLOCK_PEASANT);
}

void StateIdleTechTree_Training::onNewUnit(const std::string& unitId) {
    const Unit& unit = UnitFactory::get_instance().requirePrototypeFor(unitId);
    FactionMember& player = _state.get_player();
    const auto tell = [&player](std::string message) {
        player.eventDispatcher.dispatchEvent(TextMessageEvent(&player, std::move(message)));
    };
    // The engine's count is already up to date here, so the army tab can read it and add a tile if
    // this is the first unit of its kind.
    _army->updateUnit(unitId);
    tell(fmt::format("New {} available!", unit.unitName));
    if (unitId == TUTORIAL_UNIT) {
        TutorialManager& tutorial = TutorialManager::get_instance();
        tutorial.report(TutorialStepEvent::STEP_TRAINED_PEASANT);
        // The general would ask for a tap on the army tab, which does nothing while that tab is open.
        if (_state.get_showsArmy()) tutorial.report(TutorialStepEvent::STEP_ARMY_TAB);
    }
    varesk::MediaPlayer::get_instance().play(SND_UNIT_TRAINED);
    // Sent after the message about the unit, and only if no spot is still at work.
    if (_idleEngine.allProductionSpotsAvailable()) tell("Production queue is empty!");
    varesk::AnalyticsFacade::get_instance().trackPageView("unitTrained/" + unitId);
    varesk::AchievementsFacade::get_instance().unlockAchievement(unit.achievementId);
}

}  // namespace currentGame
