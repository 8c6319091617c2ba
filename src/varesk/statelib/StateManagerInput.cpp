/*
 * Routes keyboard, mouse and stage events to the screens. Keys and the mouse reach the current
 * screen alone, while activation, deactivation, resizing and notifications reach the stacked
 * screens too. The listeners' handles are kept in `_scope`, and each handler reads `_state` when
 * the event arrives, so a change of screen needs no new subscription.
 */
#include <algorithm>

#include "DEF.h"
#include "platform/core/Error.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "varesk/facades/AnalyticsFacade.h"
#include "varesk/facades/LocalNotificationsFacade.h"
#include "varesk/statelib/StateManager.h"

namespace varesk {

using platform::Event;
using platform::KeyboardEvent;
using platform::MouseEvent;
using platform::Stage;

// Both handlers dereference `_state` without a check, so a screen must be current before the first
// key arrives.
void StateManager::listenToKeyboard() {
    Stage& stage = Stage::get_instance();
    _scope += stage.addEventListener<KeyboardEvent>(KeyboardEvent::KEY_DOWN,
                                                    [this](const KeyboardEvent& event) { _state->keyDown(event); });
    _scope += stage.addEventListener<KeyboardEvent>(KeyboardEvent::KEY_UP,
                                                    [this](const KeyboardEvent& event) { onKeyUp(event); });
}

void StateManager::listenToMouse() {
    // Takes a pointer to member, so the screen to call is picked at each event and not at the time
    // of subscribing.
    const auto forward = [this](std::string_view type, void (State::*handler)(const MouseEvent&)) {
        _scope += _parent.addEventListener<MouseEvent>(
            type, [this, handler](const MouseEvent& event) { (*_state.*handler)(event); });
    };
    forward(MouseEvent::MOUSE_MOVE, &State::mouseMove);
    forward(MouseEvent::MOUSE_DOWN, &State::mouseDown);
    forward(MouseEvent::MOUSE_UP, &State::mouseUp);
    forward(MouseEvent::CLICK, &State::mouseClick);
}

void StateManager::listenToStage() {
    Stage& stage = Stage::get_instance();
    _scope += stage.addEventListener(Event::RESIZE, [this](const Event& event) { onResize(event); });
    _scope += stage.addEventListener(Event::ACTIVATE, [this](const Event& event) { onActivate(event); });
    _scope += stage.addEventListener(Event::DEACTIVATE, [this](const Event& event) { onDeactivate(event); });
}

void StateManager::onKeyUp(const KeyboardEvent& event) {
    _state->keyUp(event);
    // The screen hears the key first, and the toggle follows whatever the screen did with it.
    if (event.keyCode == 'F') toggleFullscreen();
}

void StateManager::onActivate(const Event& event) {
    _suspended = false;
    LocalNotificationsFacade::get_instance().resetNotifications();
    for (const auto& state : allStates()) state->onActivate(event);
}

void StateManager::onDeactivate(const Event& event) {
    _suspended = true;
    // This is where the game saves, so one screen's error must not keep the others from hearing it.
    for (const auto& state : allStates()) platform::runGuarded([&] { state->onDeactivate(event); });
}

void StateManager::onResize(const Event& event) {
    // The screens are told before the scale changes, so a handler that reads the scale of
    // `_parent` still finds the previous one.
    for (const auto& state : allStates()) state->onResize(event);
    // The smaller ratio wins, so that the whole native area fits: ratios of 1.5 and 1.2 give a
    // scale of 1.2.
    _parent.set_scale(std::min(Stage::WIDTH / DEF::NATIVE_WIDTH, Stage::HEIGHT / DEF::NATIVE_HEIGHT));
}

void StateManager::onResumedFromLocalNotification(const LocalNotificationEvent& event) {
    for (const auto& state : allStates()) state->onResumedFromLocalNotification(event);
    AnalyticsFacade::get_instance().trackLocalNotification(event);
}

// Returns a copy, so a handler may change the stack while a caller loops, and each screen lives
// until the loop ends. With A and B stacked under C the order is C, A, B.
std::vector<std::shared_ptr<State>> StateManager::allStates() const {
    std::vector states{_state};
    states.insert(states.end(), _stateStack.begin(), _stateStack.end());
    return states;
}

void StateManager::toggleFullscreen() {
    Stage& stage = Stage::get_instance();
    stage.set_fullScreen(!stage.get_fullScreen());
}

void StateManager::simulateClickOn(double stageX, double stageY) {
    // Worked out once, so the three events carry the same point even if a handler of the first one
    // moves the container.
    const platform::Point local = _stateContainer->globalToLocal({stageX, stageY});
    for (const auto type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK}) {
        MouseEvent event(type);
        event.stageX = stageX;
        event.stageY = stageY;
        event.localX = local.x;
        event.localY = local.y;
        _stateContainer->dispatchEvent(event);
    }
}

}  // namespace varesk
