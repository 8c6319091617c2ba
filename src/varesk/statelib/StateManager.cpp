/*
 * Runs the screens as a stack: _state is the current one and the back of _stateStack is the one
 * directly beneath it. Each update carries out the transition that the current screen asks for,
 * then updates the stacked screens that want it, then the registered updatables. A refused
 * transition, or a push that fails, leaves the current screen in place with its exit code reset.
 */
#include "varesk/statelib/StateManager.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/core/TypeName.h"
#include "platform/display/Sprite.h"
#include "platform/toolkit/Toolkit.h"
#include "varesk/facades/LocalNotificationsFacade.h"
#include "varesk/facades/events/LocalNotificationEvent.h"
#include "varesk/gamestate/GameStateManager.h"
#include "varesk/skeletal/animation/WorldClock.h"
#include "varesk/statelib/IAlwaysUpdatable.h"

namespace varesk {

// The plain State is a placeholder that asks for nothing, so _state can be used before init() has
// entered a screen.
StateManager::StateManager(platform::Sprite& parent)
    : _parent(parent), _stateContainer(parent.addNew<platform::Sprite>()), _state(std::make_shared<State>()) {}

void StateManager::init(std::shared_ptr<State> firstState, std::unique_ptr<IGameState> gameState, Inputs inputs) {
    platform::toolkit::Toolkit::get_instance().set_scaleFactor(1);
    if (inputs.keyboard) listenToKeyboard();
    if (inputs.mouse) listenToMouse();
    if (inputs.stageEvents) listenToStage();
    _scope += LocalNotificationsFacade::get_instance().addEventListener<LocalNotificationEvent>(
        LocalNotificationEvent::RESUMED_FROM_LOCAL_NOTIFICATION,
        [this](const LocalNotificationEvent& event) { onResumedFromLocalNotification(event); });
    // The game state has to be in place before the first screen's init() and show() run.
    GameStateManager::get_instance().init(std::move(gameState));
    enter(firstState, true);
}

void StateManager::update() {
    switch (_state->update()) {
        case State::NEXT: pushNext(true); break;
        case State::PREVIOUS: goBack(); break;
        case State::NEXT_AND_DESTROY: replaceAll(true); break;
        case State::NEXT_WITHOUT_HIDE: pushNext(false); break;
        case State::NEXT_AND_DESTROY_WITHOUT_INIT: replaceAll(false); break;
        case State::CONTINUE_BUT_DROP_STACK: dropStack(); break;
        case State::SWITCH_WITH_PREVIOUS:
            // With nothing beneath, the request is dropped and the updatables are not run in this
            // frame.
            if (_stateStack.empty()) return;
            switchWithPrevious();
            break;
        default: break;
    }
    for (const auto& state : _stateStack) {
        // The returned code is ignored, so only the current screen can start a transition.
        if (state->get_continueUpdatingWhileInStack()) state->update();
    }
    for (IAlwaysUpdatable* updatable : _updatables) updatable->update();
}

void StateManager::paint() {
    // Suspension stops this clock only; the screens are still painted.
    if (!_suspended) skeletal::WorldClock::clock().advanceTime(-1);
    _state->paint();
    for (const auto& state : _stateStack) {
        if (state->get_continueUpdatingWhileInStack()) state->paint();
    }
}

std::shared_ptr<State> StateManager::requireNextState() {
    if (!_state->get_nextState()) refuseTransition("has no next state to enter");
    return _state->get_nextState();
}

// Without init, the caller vouches that the state was initialised earlier.
void StateManager::enter(const std::shared_ptr<State>& state, bool needsInit) {
    // It becomes current only once it is whole: a screen whose data is broken is never updated half built.
    if (needsInit) state->init(_stateContainer);
    _state = state;
    state->show();
}

void StateManager::pushNext(bool hideLeaving) {
    const auto entering = requireNextState();
    const auto leaving = _state;
    try {
        enter(entering, true);
    } catch (...) {
        // init() or show() failed before the leaving screen was hidden or stacked, so putting it
        // back and resetting its code undoes the push. Otherwise a screen that returns its exit
        // form would try again on every update.
        _state = leaving;
        leaving->set_exitForm(State::CONTINUE);
        throw;
    }
    if (hideLeaving) leaving->hide();
    _stateStack.push_back(leaving);
}

void StateManager::replaceAll(bool needsInit) {
    // This copy keeps the next state alive, since destroy() on the leaving one drops its
    // reference.
    const auto entering = requireNextState();
    // The leaving screen joins the stack so that dropStack() destroys it with the others. An empty
    // State holds its place, and remains if init() then throws.
    _stateStack.push_back(std::exchange(_state, std::make_shared<State>()));
    dropStack();
    enter(entering, needsInit);
}

void StateManager::goBack() {
    const auto isAbstract = [](const auto& state) { return state->get_isAbstractState(); };
    // True for an empty stack too, so past this check the loop is sure to meet a concrete state
    // before the stack runs out. With A and an abstract B beneath C, both C and B are destroyed
    // and A is shown.
    if (std::ranges::all_of(_stateStack, isAbstract)) refuseTransition("has nothing beneath it to go back to");
    do {
        _state->destroy();
        _state = std::move(_stateStack.back());
        _stateStack.pop_back();
    } while (isAbstract(_state));
    _state->show();
    // Moving the pop-up out makes it open once, not on each later return.
    if (auto popup = std::move(_state->_popupOnReturn)) _state->openPopup(std::move(popup));
}

void StateManager::switchWithPrevious() {
    // Both screens stay alive, so neither init() nor destroy() is called.
    std::swap(_state, _stateStack.back());
    _state->show();
    _stateStack.back()->hide();
}

void StateManager::dropStack() {
    // The member is emptied first, so a destroy() that reaches back to the manager cannot disturb
    // this loop.
    for (const auto& state : std::exchange(_stateStack, {})) state->destroy();
}

void StateManager::refuseTransition(std::string_view reason) {
    State& state = *_state;
    state.set_exitForm(State::CONTINUE);
    throw platform::Error("{} {}", platform::typeName(typeid(state)), reason);
}

}  // namespace varesk
