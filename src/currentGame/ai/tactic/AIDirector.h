#pragma once

#include <memory>
#include <vector>

#include "currentGame/ai/tactic/BaseAIDirector.h"
#include "currentGame/types/EnumTags.h"
#include "platform/core/Scope.h"

namespace currentGame::tactic {

class TacticBehaviour;
class UnitBehaviour;

/// What the director is waiting for the battle to finish.
enum class InternalState { STATE_IDLE, STATE_DEPLOYING, STATE_MOVING, STATE_ATTACKING };

constexpr auto tagsOf(InternalState) {
    return tags("STATE_IDLE", "STATE_DEPLOYING", "STATE_MOVING", "STATE_ATTACKING");
}

/// The director of a computer member in a hex battle, as opposed to its namesake in the campaign. It deploys, and then
/// takes the member's units from last to first: a click selects the unit, a second moves it unless it stays put, and a
/// third attacks if there is a good target. The battle answers a move and an attack with `EVENT_UNLOCK`, and has given
/// the unit its attack range by the end of a move.
class AIDirector : public BaseAIDirector {
public:
    explicit AIDirector(FactionMember& owner);
    ~AIDirector() override;

    void start(ClickCommand clickCommand, std::function<void()> endTurn, LevelMap& levelMap,
               MapElementsContainer& unitOverlay) override;
    /// Call it after the turn manager has started the member's turn. Does nothing outside `start` and `stop`.
    void startTurn() override;
    void stop() override;

private:
    void onUnlock() override;
    void deploy();
    void postStartTurn();
    void selectNextUnit();
    /// These two are false when the current unit is done, with nothing to wait for.
    bool processBehaviour(std::unique_ptr<UnitBehaviour> behaviour);
    bool attack();
    /// False when the battle answered the click by stopping the director, which may be gone.
    bool click(graph::Center& cell);

    InternalState _state = InternalState::STATE_IDLE;
    std::unique_ptr<TacticBehaviour> _tacticBehaviour;
    std::vector<std::unique_ptr<UnitBehaviour>> _unitBehaviours;
    std::unique_ptr<UnitBehaviour> _currentBehaviour;
    platform::Scope _scope;
};

}  // namespace currentGame::tactic
