/*
 * Turns a click on one of four buttons into a new campaign. `init` brings the tutorial up to its
 * intro step, and `onChoose` sets up the game, builds the realm's background state and leaves this
 * window for it.
 */
#include "currentGame/states/campaign/StateSelectDifficulty.h"

#include "currentGame/factions/FactionsManager.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/gamestate/GameStateController.h"
#include "currentGame/scenarios/Scenario.h"
#include "currentGame/states/campaign/StateStrategicBackground.h"
#include "currentGame/tutorial/TutorialManager.h"
#include "varesk/facades/AnalyticsFacade.h"

namespace currentGame {

StateSelectDifficulty::StateSelectDifficulty()
    : StateLayoutUI("ui/states/StateSelectDifficulty.xml",
                    {{"EasyButton", [this] { onChoose(DifficultyMode::DIFFICULT_EASY); }},
                     {"NormalButton", [this] { onChoose(DifficultyMode::DIFFICULT_NORMAL); }},
                     {"HardButton", [this] { onChoose(DifficultyMode::DIFFICULT_HARD); }},
                     {"IronManButton", [this] { onChoose(DifficultyMode::DIFFICULT_IRONMAN); }}}) {}

void StateSelectDifficulty::init(const platform::SpritePtr& container) {
    StateLayoutUI::init(container);
    TutorialManager& tutorial = TutorialManager::get_instance();
    // Started before the calls below, so that on a first play the tutorial is already running when
    // it gets the coordinate and the intro step.
    if (GameState::current().get_firstPlay()) tutorial.start();
    tutorial.registerCoordinate(TutorialCoordinate::EASY_DIFFICULTY, _uiView->require("EasyButton").get_stageCenter());
    tutorial.report(TutorialStepEvent::STEP_INTRO);
}

void StateSelectDifficulty::onChoose(DifficultyMode difficulty) {
    // The first choice sets `_exitForm`; a second click before the window closes would otherwise
    // wipe the new game again.
    if (_exitForm != CONTINUE) return;
    GameStateController::get_instance().setupNewGame(difficulty);
    TutorialManager::get_instance().report(TutorialStepEvent::STEP_CHOSE_DIFFICULTY);
    varesk::AnalyticsFacade::get_instance().trackPageView("chooseDifficulty/" + toString(difficulty));
    // Looked up after `setupNewGame`, so that the player handed over belongs to the new campaign.
    _nextState = std::make_shared<StateStrategicBackground>(*FactionsManager::get_instance().get_primaryPlayer(),
                                                            *Scenario::get(Scenario::TUTORIAL));
    _exitForm = NEXT_AND_DESTROY;
}

}  // namespace currentGame
