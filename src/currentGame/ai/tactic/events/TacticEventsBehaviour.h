#pragma once

#include <string>

#include "currentGame/types/PlayerMissionStance.h"
#include "currentGame/types/TacticEventType.h"

namespace currentGame {
class FactionMember;
}

namespace currentGame::tactic {

/// Decides whether one of a member's turns starts with a random event, and with which.
class TacticEventsBehaviour {
public:
    static constexpr int MAX_EVENTS_PER_PLAYER = 2;
    static constexpr double EVENT_CHANCE = 0.005;

    /// The member defends only a province that it owns itself, at this moment.
    TacticEventsBehaviour(const FactionMember& player, const std::string& provinceId);

    /// An event counts toward the limit even when it cannot be carried out.
    TacticEventType chooseTacticEvent();

private:
    PlayerMissionStance get_stance() const;

    const FactionMember& _player;
    bool _isAttacking;
    int _eventsLaunched = 0;
};

}  // namespace currentGame::tactic
