#pragma once

#include <memory>

#include "currentGame/rewards/RewardsEvent.h"
#include "currentGame/utils/SimpleTimerComponent.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Scope.h"

namespace varesk {
class State;
}

namespace currentGame {

class FactionMember;
class StateStrategicMap_InfoTextPanelController;

/// Decides, on the wall clock, when the map shows the icon of a random reward and for how long. It says so in
/// `RewardsEvent`s.
class RewardsManager : public platform::EventDispatcher {
public:
    /// Begins the wait for the next reward. Without a member, for the same one as before.
    void start(FactionMember* player = nullptr);
    void update();
    /// Gives the reward's payment pop-up. The icon stays, and nothing new is drawn, until that has an outcome.
    std::shared_ptr<varesk::State> onRewardSelected(const std::shared_ptr<Reward>& reward,
                                                    StateStrategicMap_InfoTextPanelController* infoTextController);
    void reset() {}

private:
    enum class InternalState { STATE_STOPPED, STATE_WAITING, STATE_SHOWING_REWARD };

    void enter(InternalState state, double seconds);
    void showReward();
    void hideReward();

    InternalState _state = InternalState::STATE_STOPPED;
    FactionMember* _player = nullptr;
    SimpleTimerComponent _actionTimer;
    platform::Scope _scope;
};

}  // namespace currentGame
