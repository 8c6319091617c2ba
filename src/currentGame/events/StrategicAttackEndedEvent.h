/*
 * Reports the outcome of a strategic attack, with the province, both sides and the winner, under
 * an event type declared by AIDirector.
 */
#pragma once

#include <string>
#include <utility>

#include "currentGame/ai/strategic/AIDirector.h"

namespace currentGame {

/// A fight between two computer members has been settled.
class StrategicAttackEndedEvent : public platform::Event {
public:
    StrategicAttackEndedEvent(std::string provinceId, FactionMember* attacker, FactionMember* defender,
                              FactionMember* winner)
        : Event(AIDirector::EVENT_STRATEGIC_ATTACK_ENDED),
          provinceId(std::move(provinceId)),
          attacker(attacker),
          defender(defender),
          winner(winner) {}

    std::string provinceId;
    // The event does not own the members; they belong to their factions and must outlive it.
    FactionMember* attacker;
    FactionMember* defender;
    FactionMember* winner;
};

}  // namespace currentGame
