// The duel's screen and controls. The fight itself is in StateStrategicBattleFight.cpp.
#include "currentGame/states/campaign/StateStrategicBattle.h"

#include <fmt/format.h>

#include "currentGame/events/PlayerEvent.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/gamestate/GameStateController.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/media/SoundCatalogue.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/states/campaign/DuelHeraldry.h"
#include "currentGame/states/campaign/DuelLine.h"
#include "currentGame/states/campaign/DuelResult.h"
#include "currentGame/states/campaign/Scenery.h"
#include "currentGame/states/controllers/stateIdleTechTree/StateIdleTechTree_UnitDetailController.h"
#include "currentGame/tutorial/TutorialManager.h"
#include "platform/display/MouseEvent.h"
#include "platform/toolkit/containers/SpriteContainer.h"
#include "varesk/facades/AnalyticsFacade.h"

namespace currentGame {
namespace {

constexpr const char* TUTORIAL_PROVINCE = "P2";

// Zero and below share one text; 1 gives "1 shuffle left" and 3 gives "3 shuffles left".
std::string shuffleMessage(int left) {
    if (left <= 0) return "no shuffles left";
    return std::to_string(left) + (left == 1 ? " shuffle left" : " shuffles left");
}

}  // namespace

// The duel begins in the constructor, not in `init`: the engines sleep, the duel is recorded, the
// realm is paused and the whole is saved, in that order. So a duel that is cut short can be opened
// again from the save.
StateStrategicBattle::StateStrategicBattle(FactionMember& attacker, FactionMember& defender, std::string provinceId,
                                           double attackerBonus, double defenderBonus)
    : StateLayoutUI("ui/states/StateStrategicBattle.xml", {{"ContinueButton", [this] { onContinueButton(); }},
                                                           {"RetreatButton", [this] { onRetreat(); }},
                                                           {"ShuffleButton", [this] { onShuffle(); }}}),
      _attacker(attacker),
      _defender(defender),
      _provinceId(std::move(provinceId)),
      _attackerBonus(attackerBonus),
      _defenderBonus(defenderBonus) {
    FactionsManager::get_instance().sleepAllIdleEngines();
    // `_provinceId` and not `provinceId`: the parameter has been moved from by now and can no
    // longer be relied on to hold the id.
    GameState::current().battleInProgress =
        BattleRecord{_provinceId, attacker.id, defender.id, attackerBonus, defenderBonus, std::nullopt};

    // One side is taken to be the player: the defender if the attacker is a computer member,
    // otherwise the attacker.
    FactionMember& player = attacker.cpuControlled ? defender : attacker;
    // `StateStrategicBackground` answers this by cancelling a simulated battle that is due and by
    // stopping the timers, so it has to come before the save below.
    player.eventDispatcher.dispatchEvent(PlayerEvent(PlayerEvent::PAUSE_UI, &player));
    reportTutorialStep(TutorialStepEvent::STEP_P2_BATTLE_LOADED);
    const Province& province = *ProvincesManager::get_instance().getProvinceById(_provinceId);
    varesk::AnalyticsFacade::get_instance().trackPageView((attacker.cpuControlled ? "defends/" : "attacks/") +
                                                          reportedName(province));
    GameStateController::get_instance().save();
}

StateStrategicBattle::~StateStrategicBattle() = default;

void StateStrategicBattle::init(const platform::SpritePtr& container) {
    StateLayoutUI::init(container);
    // A stored duel may open while the game is in the background; the return starts the music then.
    if (!inPause()) varesk::MediaPlayer::get_instance().play(MUSIC_BATTLE, true);
    _uiView->require("BattleBackground").set_backgroundImage(Scenery::get_instance().takeBackdrop());
    _heraldry = std::make_unique<DuelHeraldry>(*_uiView, _attacker, _attackerBonus, _defender, _defenderBonus);

    const auto field = std::make_shared<platform::Sprite>();
    _uiView->require<platform::toolkit::SpriteContainer>("BattleContainer").set_sprite(field);
    // The callbacks look up the tooltip controller only when they are called, so it can be created
    // after the lines that hold them.
    const DuelLine::Hover hover{
        [this](const Unit& unit, const platform::MouseEvent& event) { onShowTooltip(unit, event); },
        [this] { onHideTooltip(); }};
    _attackingLine = std::make_unique<DuelLine>(_attacker, DuelLine::Side::LEFT, field, hover);
    _defendingLine = std::make_unique<DuelLine>(_defender, DuelLine::Side::RIGHT, field, hover);

    _unitDetailTooltipController = std::make_unique<StateIdleTechTree_UnitDetailController>(true);
    _uiView->addChild(_unitDetailTooltipController->get_view());

    set_subState(InternalState::INIT);
    registerTutorialSpots();
}

int StateStrategicBattle::update() {
    // The return also skips the base `update`, so neither the fight nor the window moves on while
    // the game is in the background.
    if (_paused) return CONTINUE;
    stepFight();
    return StateLayoutUI::update();
}

void StateStrategicBattle::destroy() {
    varesk::MediaPlayer::get_instance().fadeOutAndStop(MUSIC_BATTLE, MUSIC_FADE_SECONDS);
    // Undoes the sleep from the constructor; without it the duel would leave the members' engines
    // asleep.
    FactionsManager::get_instance().wakeAllIdleEngines();
    _heraldry->destroy();
    _attackingLine->destroy();
    _defendingLine->destroy();
    _unitDetailTooltipController.reset();
    StateLayoutUI::destroy();
}

void StateStrategicBattle::onDeactivate(const platform::Event& event) {
    _paused = true;
    GameStateController::get_instance().save();
    StateLayoutUI::onDeactivate(event);
}

void StateStrategicBattle::onActivate(const platform::Event& event) {
    _paused = false;
    varesk::MediaPlayer::get_instance().play(MUSIC_BATTLE, true);
    StateLayoutUI::onActivate(event);
}

// Adds up only the types that can be deployed: 3 of one and 2 of another give 5, and a member with
// none gives 0.
int StateStrategicBattle::getUnitsCount(const FactionMember& member) {
    int count = 0;
    for (const std::string& unitId : member.strategicInfo->get_deployableUnits()) {
        count += member.strategicInfo->getResourceCount(unitId);
    }
    return count;
}

// Both sides draw anew, so a shuffle changes the enemy's line as well as the player's.
void StateStrategicBattle::shuffleUnits() {
    _attackingLine->drawUnits();
    _defendingLine->drawUnits();
}

// Button and text read the same counter. The disabled button is what keeps the limit, since
// `onShuffle` does not test the counter itself.
void StateStrategicBattle::showPreparationControls() {
    _uiView->require("ShuffleButton").set_disabled(_shuffleLeft <= 0);
    _uiView->require("Message").set_text(shuffleMessage(_shuffleLeft));
}

void StateStrategicBattle::showFightControls() {
    for (const char* id : {"MessagePlaque", "ShuffleButton", "ContinueButton"}) _uiView->require(id).set_visible(false);
    auto& retreat = _uiView->require("RetreatButton");
    retreat.set_visible(true);
    // During the tutorial the button can be seen but not pressed, so the guided duel is fought
    // out.
    retreat.set_disabled(TutorialManager::get_instance().get_started());
    _heraldry->hidePlayerIndicator();
}

// Callers report without checking where the duel is; outside the tutorial province the step is
// dropped.
void StateStrategicBattle::reportTutorialStep(std::string_view step) const {
    if (_provinceId == TUTORIAL_PROVINCE) TutorialManager::get_instance().report(step);
}

// Called at the end of `init`, because the buttons' positions can be read only once the layout is
// loaded.
void StateStrategicBattle::registerTutorialSpots() const {
    if (_provinceId != TUTORIAL_PROVINCE) return;
    TutorialManager& tutorial = TutorialManager::get_instance();
    tutorial.registerCoordinate(TutorialCoordinate::PLAY, _uiView->require("ContinueButton").get_stageCenter());
    tutorial.registerCoordinate(TutorialCoordinate::SHUFFLE, _uiView->require("ShuffleButton").get_stageCenter());
}

void StateStrategicBattle::onContinueButton() {
    // Clicks count only in `IDLE`, so a second press cannot start the fight twice.
    if (_subState != InternalState::IDLE) return;
    reportTutorialStep(TutorialStepEvent::STEP_START_P2_BATTLE);
    set_subState(InternalState::START);
}

void StateStrategicBattle::onShuffle() {
    if (_subState != InternalState::IDLE) return;
    reportTutorialStep(TutorialStepEvent::STEP_P2_READY_TO_BATTLE);
    // Lowered before the change of sub-state, so that the controls shown next give the new number.
    --_shuffleLeft;
    set_subState(InternalState::INIT);
}

// Only raises a flag and leaves `_subState` as it is, so the duel does not end inside the click
// handler.
void StateStrategicBattle::onRetreat() {
    _retreating = true;
    varesk::AnalyticsFacade::get_instance().trackPageView("retreatFromBattle");
}

void StateStrategicBattle::onShowTooltip(const Unit& unit, const platform::MouseEvent& event) {
    // The tooltip is a child of the whole view and not of the field, so it is placed by the
    // mouse's stage coordinates and not by the unit's own position.
    _unitDetailTooltipController->show(unit.id, event.stageX, event.stageY);
}

void StateStrategicBattle::onHideTooltip() {
    _unitDetailTooltipController->hide();
}

}  // namespace currentGame
