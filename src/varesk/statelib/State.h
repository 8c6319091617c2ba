#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Scope.h"

namespace platform {
class DisplayObject;
class KeyboardEvent;
class MouseEvent;
class Sprite;
}  // namespace platform

namespace varesk {

class LocalNotificationEvent;

/// A screen. The `StateManager` calls `update()` once a frame and carries out the transition code that it returns.
/// Screens are shared objects: `destroy()` ends one's life on the stage, but whoever opened it may keep it to read its
/// result.
class State : public platform::EventDispatcher, public std::enable_shared_from_this<State> {
public:
    /// Enters the next state, hides this one and keeps it on the stack.
    static constexpr int NEXT = 0;
    /// Destroys this state and goes back to the one beneath.
    static constexpr int PREVIOUS = 1;
    static constexpr int EXIT = 2;
    static constexpr int CONTINUE = 3;
    /// Destroys the whole stack and this state, then enters the next.
    static constexpr int NEXT_AND_DESTROY = 4;
    /// Enters the next state over this one, which stays visible: a pop-up.
    static constexpr int NEXT_WITHOUT_HIDE = 5;
    static constexpr int NEXT_AND_DESTROY_WITHOUT_INIT = 6;
    static constexpr int CONTINUE_BUT_DROP_STACK = 7;
    /// Swaps places with the state beneath.
    static constexpr int SWITCH_WITH_PREVIOUS = 8;

    static constexpr std::string_view READY_TO_INIT = "State::READY_TO_INIT";

    using DisplayObjects = std::initializer_list<std::shared_ptr<platform::DisplayObject>>;

    /// The game-wide pause flag, set in the background and by some pop-ups: `State::inPause() = true`.
    static bool& inPause();

    virtual void preInit() {}
    /// Called once, before the first `show()`, with the container to draw into.
    virtual void init(const std::shared_ptr<platform::Sprite>& container);
    virtual void show() {}
    virtual void hide() {}
    virtual int update() { return CONTINUE; }
    virtual void paint() {}
    /// Also ends `_scope`. Overrides call the base.
    virtual void destroy();

    virtual void onActivate(const platform::Event& event);
    virtual void onDeactivate(const platform::Event& event);
    virtual void onResize(const platform::Event&) {}
    virtual void onResumedFromLocalNotification(const LocalNotificationEvent&) {}
    virtual void keyDown(const platform::KeyboardEvent&) {}
    virtual void keyUp(const platform::KeyboardEvent& event);
    virtual void mouseDown(const platform::MouseEvent&) {}
    virtual void mouseMove(const platform::MouseEvent&) {}
    virtual void mouseUp(const platform::MouseEvent&) {}
    virtual void mouseClick(const platform::MouseEvent&) {}

    const std::shared_ptr<State>& get_nextState() const { return _nextState; }
    void set_nextState(std::shared_ptr<State> state) { _nextState = std::move(state); }
    int get_exitForm() const { return _exitForm; }
    virtual void set_exitForm(int code) { _exitForm = code; }
    bool get_isAbstractState() const { return _isAbstractState; }
    void set_isAbstractState(bool isAbstract) { _isAbstractState = isAbstract; }
    bool get_continueUpdatingWhileInStack() const { return _continueUpdatingWhileInStack; }

    /// Opens a pop-up over this screen at its next update as the current one.
    void openPopup(std::shared_ptr<State> popup);
    /// For a screen that lies beneath another: opens the pop-up once that one has closed.
    void openPopupOnReturn(std::shared_ptr<State> popup) { _popupOnReturn = std::move(popup); }
    /// Moves everything in the parent into another container, which becomes the parent.
    void reassignParent(const std::shared_ptr<platform::Sprite>& container);

    void playMoreGames();
    void goToSponsor();
    void goToVaReskGames();
    void goToFreeGames();

protected:
    void fadeIn(DisplayObjects objects);
    void fadeOut(DisplayObjects objects);
    /// Removes at once, without a fade.
    void fadeOutAndRemove(DisplayObjects objects);

    std::shared_ptr<platform::Sprite> _parent;
    std::shared_ptr<State> _nextState;
    int _exitForm = CONTINUE;
    /// Going back passes over an abstract state and destroys it.
    bool _isAbstractState = false;
    bool _continueUpdatingWhileInStack = false;
    /// For the screen's listeners, tweens and delayed calls.
    platform::Scope _scope;

private:
    friend class StateManager;

    std::shared_ptr<State> _popupOnReturn;
};

}  // namespace varesk
