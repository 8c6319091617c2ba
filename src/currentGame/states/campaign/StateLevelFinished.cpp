/*
 * Shows how a duel ended and carries its losses into the campaign. init first takes the fallen
 * units out of their armies and saves, then builds the window; present adds the title and the
 * panel with the two rows of figures; the button leads through returnToCampaign to the next state.
 * The fallen units are held until destroy, since both the bookkeeping and the rows read their ids
 * and owners.
 */
#include "currentGame/states/campaign/StateLevelFinished.h"

#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/gamestate/GameStateController.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/provinces/Province.h"
#include "currentGame/states/controllers/stateLevelFinished/StateLevelFinished_UnitImage.h"
#include "currentGame/tutorial/TutorialManager.h"
#include "platform/core/Trace.h"
#include "platform/toolkit/controls/Image.h"

namespace currentGame {

using platform::toolkit::Component;

StateLevelFinished::StateLevelFinished(DuelResult result, Units destroyedUnits)
    : StateLayoutUI("ui/states/StateLevelFinished.xml", {{"ContinueButton", [this] { onContinue(); }}}),
      _result(std::move(result)),
      _destroyedUnits(std::move(destroyedUnits)) {}

StateLevelFinished::~StateLevelFinished() = default;

void StateLevelFinished::init(const platform::SpritePtr& container) {
    // Saved before the window is up: if the game closes while it is open, StateInitScenario finds
    // the winner in the record and goes on from there.
    recordOutcome();
    StateLayoutUI::init(container);
    if (_result.provinceId != "P2") return;
    TutorialManager& tutorial = TutorialManager::get_instance();
    tutorial.report(TutorialStepEvent::STEP_P2_BATTLE_ENDED);
    // The button has its place on the stage only once the layout is built, hence after
    // StateLayoutUI::init.
    tutorial.registerCoordinate(TutorialCoordinate::CLOSE_BATTLE, _uiView->require("ContinueButton").get_stageCenter());
}

void StateLevelFinished::destroy() {
    // The list is emptied first, so a second destroy releases no unit twice.
    for (const auto& unit : std::exchange(_destroyedUnits, {})) unit->destroy();
    _panel.reset();
    StateLayoutUI::destroy();
}

FactionMember& StateLevelFinished::ownerOf(const Unit& unit) const {
    return unit.get_owner() == _result.attacker.id ? _result.attacker : _result.defender;
}

void StateLevelFinished::recordOutcome() {
    for (const auto& unit : _destroyedUnits) {
        const FactionMember& owner = ownerOf(*unit);
        const int before = owner.strategicInfo->getResourceCount(unit->id);
        owner.strategicInfo->removeUnit(unit->id);
        platform::trace("{} had {} {} and has {}", owner.name, before, unit->id,
                        owner.strategicInfo->getResourceCount(unit->id));
    }
    // Goes into the same save as the losses: without it, a resumed duel would be fought again by
    // armies that have already paid for it.
    if (auto& duel = GameState::current().battleInProgress) duel->winner = _result.winner.id;
    GameStateController::get_instance().save();
}

void StateLevelFinished::present(const std::string& titlePicture,
                                 std::unique_ptr<platform::toolkit::LayoutController> panel) {
    _uiView->require<platform::toolkit::Image>("Title").set_resource(titlePicture);
    _panel = std::move(panel);
    populateUnitsSummary(_panel->require("DestroyedUnits"), _panel->require("LostUnits"));
    _uiView->require("LevelFinishedAllTabs").addComponent(_panel->get_view());
}

void StateLevelFinished::populateUnitsSummary(Component& destroyed, Component& lost) const {
    for (const auto& unit : _destroyedUnits) {
        const FactionMember& owner = ownerOf(*unit);
        // Sorted by who owned the unit, not by who won: a computer member's loss goes to
        // destroyed, the player's to lost.
        Component& row = owner.cpuControlled ? destroyed : lost;
        row.addComponent(StateLevelFinished_UnitImage(unit->id, owner.color).get_view());
    }
}

std::string StateLevelFinished::getTextSummary() const {
    const std::string& province = _result.get_province().name;
    const FactionMember& winner = _result.winner;
    if (_result.isConquest()) {
        return winner.cpuControlled ? "Our army was defeated and " + winner.name + " conquered " + province
                                    : "You conquered " + province;
    }
    // There was no conquest, so the winner is the defender, and a computer winner means that the
    // player attacked.
    if (winner.cpuControlled) return "Our army was defeated by " + winner.name + " while trying to conquer " + province;
    return "Our army successfully defended " + province + " from the devious army commanded by " +
           _result.attacker.name;
}

void StateLevelFinished::onContinue() {
    // Lets one click through: returnToCampaign restarts the timer, empties the record and saves,
    // and must not run twice for a duel.
    if (_exitForm != CONTINUE) return;
    _nextState = returnToCampaign(_result);
    _exitForm = NEXT_AND_DESTROY;
}

}  // namespace currentGame
