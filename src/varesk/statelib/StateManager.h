#pragma once

#include <memory>
#include <vector>

#include "platform/core/Scope.h"
#include "varesk/statelib/State.h"

namespace varesk {

class IAlwaysUpdatable;
class IGameState;

/// Runs the current screen and the stack beneath it: carries out their transition codes once a frame and passes the
/// platform's events on to them.
class StateManager {
public:
    /// The length of a screen's fade, in seconds.
    static constexpr double TRANSITION_TIME = 0.5;

    /// Which of the platform's events reach the screens.
    struct Inputs {
        bool keyboard = false;
        bool mouse = false;
        bool stageEvents = true;
    };

    /// Screens draw into a container that is added to `parent`, which must outlive the manager.
    explicit StateManager(platform::Sprite& parent);

    /// Loads the saved record into `gameState` and enters the first screen.
    void init(std::shared_ptr<State> firstState, std::unique_ptr<IGameState> gameState, Inputs inputs);
    void update();
    void paint();

    /// The object must live for as long as frames run.
    void addAlwaysUpdatable(IAlwaysUpdatable& object) { _updatables.push_back(&object); }
    static void toggleFullscreen();
    void simulateClickOn(double stageX, double stageY);

    const std::shared_ptr<State>& get_state() const { return _state; }
    /// From the bottom to the top.
    const std::vector<std::shared_ptr<State>>& get_stateStack() const { return _stateStack; }

private:
    std::shared_ptr<State> requireNextState();
    void enter(const std::shared_ptr<State>& state, bool needsInit);
    void pushNext(bool hideLeaving);
    void replaceAll(bool needsInit);
    void goBack();
    void switchWithPrevious();
    void dropStack();
    [[noreturn]] void refuseTransition(std::string_view reason);

    void listenToKeyboard();
    void listenToMouse();
    void listenToStage();
    void onKeyUp(const platform::KeyboardEvent& event);
    void onActivate(const platform::Event& event);
    void onDeactivate(const platform::Event& event);
    void onResize(const platform::Event& event);
    void onResumedFromLocalNotification(const LocalNotificationEvent& event);
    /// The current screen, then the stacked ones from the bottom up.
    std::vector<std::shared_ptr<State>> allStates() const;

    platform::Sprite& _parent;
    std::shared_ptr<platform::Sprite> _stateContainer;
    std::shared_ptr<State> _state;
    std::vector<std::shared_ptr<State>> _stateStack;
    std::vector<IAlwaysUpdatable*> _updatables;
    bool _suspended = false;
    platform::Scope _scope;
};

}  // namespace varesk
