#pragma once

#include <string>
#include <utility>

#include "currentGame/ai/strategic/AIDirector.h"

namespace currentGame {

/// A computer member launches the attack that it announced.
class StrategicAttackEvent : public platform::Event {
public:
    StrategicAttackEvent(std::string provinceId, FactionMember* attacker, FactionMember* defender)
        : Event(AIDirector::EVENT_STRATEGIC_ATTACK),
          provinceId(std::move(provinceId)),
          attacker(attacker),
          defender(defender) {}

    std::string provinceId;
    FactionMember* attacker;
    /// The province's owner when the attack was announced.
    FactionMember* defender;
};

}  // namespace currentGame
