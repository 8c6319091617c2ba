/*
 * Builds a card for each factory and infrastructure, then refreshes the cards from engine events.
 * A purchase goes from the card's callback to the engine, and the card changes when the engine
 * announces the upgrade, not at the tap. Two kinds of refresh exist: a full one for the building
 * that was upgraded, and a cost-only one for when just the money or the purchase mode has moved.
 * `init` must run before events can reach the cards.
 */
#include "currentGame/states/substates/StateIdleTechTree_Buildings.h"

#include "currentGame/idle/IdleEngine.h"
#include "currentGame/idle/IdleEvent.h"
#include "currentGame/idle/IdleFactory.h"
#include "currentGame/idle/IdleInfrastructure.h"
#include "currentGame/idle/IdleProduct.h"
#include "currentGame/states/controllers/stateIdleTechTree/StateIdleTechTree_FactoryController.h"
#include "currentGame/states/controllers/stateIdleTechTree/StateIdleTechTree_InfrastructureController.h"
#include "currentGame/states/controllers/stateIdleTechTree/TutorialTargets.h"
#include "currentGame/states/idle/StateIdleTechTree.h"
#include "currentGame/states/substates/StateIdleTechTree_Training.h"
#include "varesk/ui/layout/Layout.h"

namespace currentGame {

namespace {

constexpr int CARD_COLUMNS = 3;
constexpr double CARDS_WIDTH = 430;

// Stores the card's origin in global coordinates, so it has to follow the grid layout, which still
// moves the cards. A building without a card registers nothing.
void registerCard(TutorialCoordinate spot, const std::unique_ptr<BuildingCard>* card) {
    if (card) TutorialManager::get_instance().registerCoordinate(spot, (*card)->view->localToGlobal({}));
}

}  // namespace

StateIdleTechTree_Buildings::StateIdleTechTree_Buildings(StateIdleTechTree& state)
    : _state(state), _idleEngine(state.get_idleEngine()) {}

StateIdleTechTree_Buildings::~StateIdleTechTree_Buildings() = default;

void StateIdleTechTree_Buildings::init() {
    initFactories();
    initInfrastructures();
    registerCard(TutorialCoordinate::ROCK_MINE, _infrastructures.find(TUTORIAL_MINE));
    registerCard(TutorialCoordinate::TOWN, _factories.find(TUTORIAL_FACTORY));

    // These listeners capture `this`. `_scope` is the last member in the class, so it is destroyed
    // before the cards that the listeners touch.
    _scope += _idleEngine.addEventListener<IdleUpgradeEvent>(
        IdleEvent::EVENT_CAN_UPGRADE_FACTORY,
        [this](const IdleUpgradeEvent& event) { updateFactoryView(event.id, true, event.upgradeCost); });
    _scope += _idleEngine.addEventListener<IdleUpgradeEvent>(
        IdleEvent::EVENT_CAN_UPGRADE_INFRASTRUCTURE,
        [this](const IdleUpgradeEvent& event) { updateInfrastructureView(event.id, true, event.upgradeCost); });
    _scope += _idleEngine.addEventListener<IdleEvent>(IdleEvent::EVENT_BUILDING_UPGRADED,
                                                      [this](const IdleEvent& event) { onBuildingUpgraded(event.id); });
}

void StateIdleTechTree_Buildings::initFactories() {
    platform::Sprite& dock = *_state.get_factoryPanel().child("buildingsDockPoint");
    for (const IdleFactory* factory : IdleFactory::getOrderedList()) {
        const IdleFactoryStatus& status = _idleEngine.get_factories().at(factory->id);
        auto card = std::make_unique<StateIdleTechTree_FactoryController>(
            *factory, status, [this](const std::string& id) { onFactoryUpgrade(id); });
        card->init(_idleEngine);
        dock.addChild(card->view);
        // The card has to be in the map before the update below, which looks it up by id.
        _factories.set(factory->id, std::move(card));
        updateFactoryView(factory->id);

        for (const std::string& unitId : factory->get_orderedProductIds()) {
            // The products come in the order of the building count that unlocks them, so the first
            // one out of reach ends the search. With 10 owned and thresholds of 1, 10 and 25, the
            // first two are handed over.
            if (factory->get_products().at(unitId) > status.owned) break;
            _state.get_trainingComponent().initTrainable(*IdleProduct::get(unitId));
        }
    }
    varesk::Layout::asGrid(dock, CARD_COLUMNS, CARDS_WIDTH);
}

void StateIdleTechTree_Buildings::initInfrastructures() {
    platform::Sprite& dock = *_state.get_infrastructurePanel().child("buildingsDockPoint");
    for (const IdleInfrastructure* building : IdleInfrastructure::getOrderedList()) {
        auto card = std::make_unique<StateIdleTechTree_InfrastructureController>(
            *building, _idleEngine.get_infrastructures().at(building->id),
            [this](const std::string& id) { onInfrastructureUpgrade(id); }, _state.get_timeCorrection());
        card->init(_idleEngine);
        dock.addChild(card->view);
        _infrastructures.set(building->id, std::move(card));
        updateInfrastructureView(building->id);
    }
    varesk::Layout::asGrid(dock, CARD_COLUMNS, CARDS_WIDTH);
}

// The `true` asks for the cost-only refresh. No price is passed, so each building quotes its own
// for the current mode and money.
void StateIdleTechTree_Buildings::updateIdleBuildingsUpgrade() {
    for (const auto& [id, card] : _factories) updateFactoryView(id, true);
    for (const auto& [id, card] : _infrastructures) updateInfrastructureView(id, true);
}

void StateIdleTechTree_Buildings::updateInfrastructureView(const std::string& id, bool costOnly,
                                                           std::optional<UpgradeQuote> price) {
    if (const auto* card = _infrastructures.find(id)) {
        updateCard(**card, _idleEngine.get_infrastructures().at(id), costOnly, price);
    }
}

void StateIdleTechTree_Buildings::updateFactoryView(const std::string& id, bool costOnly,
                                                    std::optional<UpgradeQuote> price) {
    if (const auto* card = _factories.find(id)) updateCard(**card, _idleEngine.get_factories().at(id), costOnly, price);
}

void StateIdleTechTree_Buildings::updateCard(BuildingCard& card, const IdleBuldingStatus& status, bool costOnly,
                                             std::optional<UpgradeQuote> price) {
    // A locked building is left as it stands, whichever refresh was asked for.
    if (status.locked) return;
    const double money = _idleEngine.get_money();
    // A price that came with an engine event is used as it is. Otherwise it depends on the money
    // as well as on the mode and the number owned, which is why a change of money alone calls for
    // new quotes.
    if (!price) price = card.building.getUpgradeCost(_idleEngine.upgradeMode, status.owned, money);
    card.update(status, *price, money, costOnly);
}

void StateIdleTechTree_Buildings::onInfrastructureUpgrade(const std::string& id) {
    if (id == TUTORIAL_MINE) TutorialManager::get_instance().report(TutorialStepEvent::STEP_BUY_GOLD_MINE);
    _idleEngine.upgradeInfrastructure(id);
}

void StateIdleTechTree_Buildings::onFactoryUpgrade(const std::string& id) {
    _idleEngine.upgradeFactory(id);
}

// The event does not say which kind of building it means, so the id is tried in both maps, and the
// one that lacks it does nothing. The last call then covers the other cards, whose prices must be
// set against the money that is left.
void StateIdleTechTree_Buildings::onBuildingUpgraded(const std::string& id) {
    updateInfrastructureView(id);
    updateFactoryView(id);
    updateIdleBuildingsUpgrade();
}

}  // namespace currentGame
