/*
 * Lets the player build an expedition. `_expeditionaryUnits` is the list of picks and the slots
 * are only a view of it: an added or removed unit changes the list, and then all slots and the OK
 * button are redrawn from it. The tiles hold the counts still available. The owner's real stock is
 * touched only in `onOkButton`, which removes the units, records the expedition and saves before
 * it moves on.
 */
#include "currentGame/states/campaign/StateSendUnitsToScenario.h"

#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/gameController/GameController.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/gamestate/GameStateController.h"
#include "currentGame/idle/IdleResource.h"
#include "currentGame/scenarios/Scenario.h"
#include "currentGame/states/campaign/StateInitScenario.h"
#include "currentGame/states/controllers/stateSendUnitsToScenario/StateSendUnitsToScenario_AvailableUnitController.h"
#include "currentGame/states/controllers/stateSendUnitsToScenario/StateSendUnitsToScenario_ExpeditionaryUnitController.h"
#include "currentGame/tutorial/TutorialManager.h"
#include "varesk/facades/AnalyticsFacade.h"

namespace currentGame {
namespace {

constexpr std::size_t MAX_EXPEDITIONARY_UNITS = 6;

}  // namespace

StateSendUnitsToScenario::StateSendUnitsToScenario(const Scenario& scenario, FactionMember& owner)
    : StateLayoutUI("ui/states/StateSendUnitsToScenario.xml",
                    {{"CancelButton", [this] { onCancelButton(); }}, {"OkButton", [this] { onOkButton(); }}}),
      _scenario(scenario),
      _owner(owner) {}

// Defined here, where both controller types are complete: the header only declares them, and a
// `unique_ptr` needs the full type to delete its object.
StateSendUnitsToScenario::~StateSendUnitsToScenario() = default;

void StateSendUnitsToScenario::init(const platform::SpritePtr& container) {
    StateLayoutUI::init(container);
    initAvailableUnits();
    initExpeditionaryUnits();
    updateOkButton();
    _uiView->require("Message").set_text("Create an army to invade " + _scenario.name);
    TutorialManager::get_instance().report(TutorialStepEvent::STEP_INVADE_MAIN);
    varesk::AnalyticsFacade::get_instance().trackPageView("tryToInvadeScenario/" + _scenario.name);
    // `StateStrategicBackground::update` advances no member while this flag is set. `destroy`
    // clears it, whether the window closes by OK or by Cancel.
    GameController::get_instance().set_paused(true);
}

void StateSendUnitsToScenario::destroy() {
    _expeditionaryUnitControllers.clear();
    _availableUnitControllers.clear();
    GameController::get_instance().set_paused(false);
    StateLayoutUI::destroy();
}

void StateSendUnitsToScenario::initAvailableUnits() {
    const StrategicInfo& army = *_owner.strategicInfo;
    for (const std::string& unitId : army.get_deployableUnits()) {
        initNewUnit(*IdleResource::get(unitId), army.getResourceCount(unitId));
    }
}

void StateSendUnitsToScenario::initNewUnit(const IdleResource& unit, int count) {
    // The tile keeps its own count. Nothing here lowers it, while a removal adds one back, so the
    // tile has to take one off itself when this call returns true.
    auto tile = std::make_unique<Tile>(unit, count, [this, id = unit.id] { return addExpeditionaryUnit(id); });
    _uiView->require("AvailableUnits").addComponent(tile->get_view());
    _availableUnitControllers[unit.id] = std::move(tile);
}

void StateSendUnitsToScenario::initExpeditionaryUnits() {
    for (std::size_t index = 0; index < MAX_EXPEDITIONARY_UNITS; ++index) {
        const auto& slot = _expeditionaryUnitControllers.emplace_back(std::make_unique<Slot>());
        _uiView->require("ExpeditionaryUnits").addComponent(slot->get_view());
    }
}

// The same unit may be picked several times, once for each slot it fills. False means that all six
// slots are taken and nothing changed.
bool StateSendUnitsToScenario::addExpeditionaryUnit(const std::string& unitId) {
    if (_expeditionaryUnits.size() == MAX_EXPEDITIONARY_UNITS) return false;
    _expeditionaryUnits.push_back(unitId);
    updateExpeditionaryUnits();
    return true;
}

// The unit id must be read before the erase. With A, B, C picked, removing slot 1 raises B's tile
// by one and closes the gap: slots 0 and 1 show A and C, and slot 2 becomes empty.
void StateSendUnitsToScenario::removeExpeditionaryUnit(std::size_t slotIndex) {
    Tile& tile = *_availableUnitControllers.at(_expeditionaryUnits.at(slotIndex));
    tile.set_count(tile.get_count() + 1);
    _expeditionaryUnits.erase(_expeditionaryUnits.begin() + static_cast<std::ptrdiff_t>(slotIndex));
    updateExpeditionaryUnits();
}

void StateSendUnitsToScenario::updateExpeditionaryUnits() {
    for (std::size_t index = 0; index < MAX_EXPEDITIONARY_UNITS; ++index) {
        Slot& slot = *_expeditionaryUnitControllers[index];
        if (index < _expeditionaryUnits.size()) {
            // Bound anew on every redraw, since a slot's callback stands for its position and not
            // for a unit.
            slot.init(_expeditionaryUnits[index], [this, index] { removeExpeditionaryUnit(index); });
        } else {
            slot.reset();
        }
    }
    updateOkButton();
}

void StateSendUnitsToScenario::updateOkButton() {
    _uiView->require("OkButton").set_disabled(_expeditionaryUnits.empty());
}

void StateSendUnitsToScenario::onOkButton() {
    // Without the exit test, a second press would take the same units from the owner twice.
    if (_expeditionaryUnits.empty() || _exitForm != CONTINUE) return;
    for (const std::string& unitId : _expeditionaryUnits) _owner.strategicInfo->removeUnit(unitId);
    GameState& record = GameState::current();
    // The removal above and this record go into the same save; written apart, an interruption
    // between them could lose the units.
    record.expeditionInProgress = ExpeditionRecord{record.get_currentScenario(), _scenario.id, _expeditionaryUnits};
    GameStateController::get_instance().save();

    varesk::AnalyticsFacade::get_instance().trackPageView("invadedScenario/" + _scenario.name);
    _nextState = std::make_shared<StateInitScenario>(_scenario.id);
    _exitForm = NEXT_AND_DESTROY;
}

void StateSendUnitsToScenario::onCancelButton() {
    if (_exitForm != CONTINUE) return;
    varesk::AnalyticsFacade::get_instance().trackPageView("didntInvadedScenario/" + _scenario.name);
    _exitForm = PREVIOUS;
}

}  // namespace currentGame
