/*
 * Locks a control when the tutorial has started in its own scenario, and ties the unlocking to the
 * tutorial's finish.
 */
#include "currentGame/states/controllers/stateStrategicMap/TutorialLock.h"

#include "currentGame/gamestate/GameState.h"
#include "currentGame/scenarios/Scenario.h"
#include "currentGame/tutorial/TutorialManager.h"

namespace currentGame {

platform::ScopedHandle lockDuringTutorial(std::function<void(bool)> setLocked) {
    TutorialManager& tutorial = TutorialManager::get_instance();
    if (!tutorial.get_started() || GameState::current().get_currentScenario() != Scenario::TUTORIAL) return {};
    // Must come before the move below, which leaves setLocked in an unspecified state.
    setLocked(true);
    return tutorial.addEventListener(TutorialManager::EVENT_FINISHED,
                                     [setLocked = std::move(setLocked)] { setLocked(false); });
}

}  // namespace currentGame
