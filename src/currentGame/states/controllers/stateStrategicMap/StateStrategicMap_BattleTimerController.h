#pragma once

#include "currentGame/states/controllers/stateStrategicMap/CircularProgressBar.h"
#include "platform/core/ScopedHandle.h"

namespace platform::toolkit {
class Component;
}

namespace currentGame {

class FactionMember;

/// The player's organization timer in the map's corner, and the state of the fast-timer button beside it.
class StateStrategicMap_BattleTimerController {
public:
    StateStrategicMap_BattleTimerController(const FactionMember& player, platform::toolkit::Component& layoutRoot);
    StateStrategicMap_BattleTimerController(StateStrategicMap_BattleTimerController&&) = delete;

    void update(bool allConquered);

private:
    /// Unlike being due, this outlasts the map's stopping of the timer.
    bool isFullyOrganized() const;

    const ActionTimerComponent& _timer;
    CircularProgressBar _organizationTimerMc;
    platform::toolkit::Component& _fastTimerButton;
    platform::ScopedHandle _tutorialLock;
};

}  // namespace currentGame
