/*
 * Moves the tutorial through a table of steps, driven by reports from the screens. A report
 * arrives in `onUnlock`, which loads another step, suspends the current one or does nothing;
 * screens also register where their spots are, and the view shows hands at those that the current
 * step highlights. `init` must come before `start`, and loading the last step calls `stop`.
 */
#include "currentGame/tutorial/TutorialManager.h"

#include <algorithm>

#include "currentGame/gamestate/GameState.h"
#include "currentGame/settings/StaticSettings.h"
#include "currentGame/tutorial/TutorialView.h"
#include "platform/core/Error.h"
#include "platform/core/Singleton.h"
#include "platform/core/Trace.h"
#include "platform/core/Tween.h"
#include "varesk/facades/AnalyticsFacade.h"
#include "varesk/gamestate/GameStateManager.h"

namespace currentGame {

namespace {

// Saves at once, so the stored game agrees with the flag.
void saveOnGoingTutorial(bool onGoing) {
    GameState::current().onGoingTutorial = onGoing;
    varesk::GameStateManager::get_instance().save();
}

bool lists(const auto& list, const auto& entry) {
    return std::ranges::find(list, entry) != list.end();
}

}  // namespace

TutorialManager& TutorialManager::get_instance() {
    return platform::singleton<TutorialManager>();
}

void TutorialManager::init(platform::Sprite& root) {
    _parent = root.as<platform::Sprite>();
}

void TutorialManager::start() {
    if (_started) return;
    const platform::SpritePtr parent = _parent.lock();
    // Checked before anything is changed, so a failed start leaves the saved flag and the settings
    // as they were.
    if (!parent) throw platform::Error("The tutorial has nothing to draw on: it was started before init()");

    _started = true;
    saveOnGoingTutorial(true);
    StaticSettings::AI_CAN_ATTACK() = false;
    _view = parent->addNew<TutorialView>();
    _reports = addEventListener<TutorialStepEvent>(TutorialStepEvent::EVENT_UNLOCK,
                                                   [this](const TutorialStepEvent& event) { onUnlock(event); });
    loadNextStep(TutorialStepEvent::STEP_INTRO);
}

void TutorialManager::stop() {
    if (!_started) return;
    saveOnGoingTutorial(false);
    dispatchEvent(platform::Event(EVENT_FINISHED));
    _started = false;
    _reports = {};
    _currentStep = {};

    // Its parent keeps the view until it has faded.
    const auto view = std::exchange(_view, nullptr);
    platform::tween(view, TutorialView::FADE_SECONDS).alpha(0).onComplete([faded = view.get()] {
        faded->removeFromParent();
    });
}

void TutorialManager::registerCoordinate(TutorialCoordinate coordinate, platform::Point point) {
    // Outside the tutorial `_currentStep` names no step, and the lookup below would throw.
    if (!_started) return;
    // Kept even if the current step does not use the spot, since a later one may. Registering it
    // again overwrites the old place.
    _spotCoordinates[coordinate] = point;
    const TutorialStepRecord& step = _steps.at(_currentStep);
    if (lists(step.highlights, coordinate)) updateView(step);
}

void TutorialManager::onUnlock(const TutorialStepEvent& event) {
    const std::string_view reported = event.get_step();
    platform::trace("UNLOCK?: {} -> {}", _currentStep, reported);
    const TutorialStepRecord& step = _steps.at(_currentStep);
    // A repeated report matters only after a suspension. Say A is current and C, which A neither
    // leads to nor ignores, is reported: the hands vanish, and a new report of A loads A again and
    // brings them back.
    if (reported == _currentStep) {
        if (_suspendedState == _currentStep) loadNextStep(reported);
    } else if (reported == TutorialStepEvent::STEP_INTRO) {
        rewind();
    } else if (reported == TutorialStepEvent::STEP_LOAD_TUTORIAL_MAP_WITH_P2) {
        // From any step: those before it cannot be reported again once the province is won.
        loadNextStep(reported);
    } else if (lists(step.next, reported) && !_steps.at(reported).shown) {
        loadNextStep(reported);
    } else if (!lists(step.ignore, reported)) {
        _suspendedState = _currentStep;
        _view->hideHands();
    }
}

/// The player has reset the game in mid-lesson, and is back at the choice of difficulty.
void TutorialManager::rewind() {
    // Without this, `onUnlock` would refuse the steps that were passed the first time round.
    for (auto& [id, step] : _steps) step.shown = false;
    loadNextStep(TutorialStepEvent::STEP_INTRO);
}

// The id must be in the script, since the result of the search is used unchecked.
void TutorialManager::loadNextStep(std::string_view id) {
    // The script's own key, since the text of a report lives no longer than its event.
    const auto& [key, step] = *_steps.find(id);
    _suspendedState = {};
    _currentStep = key;
    // This is what marks steps as shown; being displayed does not do it by itself.
    for (const std::string_view passed : step.invalidates) _steps.at(passed).shown = true;
    updateView(step);
    varesk::AnalyticsFacade::get_instance().trackTutorialStep("tutorial", std::string(key));
    // Comes last, so the final step is still displayed and tracked before the view fades.
    if (key == LAST_STEP) stop();
}

void TutorialManager::updateView(const TutorialStepRecord& step) {
    std::vector<platform::Point> points;
    for (const TutorialCoordinate spot : step.highlights) {
        // Spots without a known place are left out: with two highlights and one registered, one
        // hand's point is passed, and `registerCoordinate` calls again when the other arrives.
        if (const auto found = _spotCoordinates.find(spot); found != _spotCoordinates.end()) {
            points.push_back(found->second);
        }
    }
    _view->update(step.text, step.visible, points);
}

}  // namespace currentGame
