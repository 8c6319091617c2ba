#pragma once

#include "currentGame/events/UnitEvent.h"

namespace currentGame {

/// `unit` has struck `targetUnit` in a hex battle; sent on the attacker.
class UnitAttackEvent : public UnitEvent {
public:
    static constexpr std::string_view EVENT_UNIT_ATTACK = "EVENT_UNIT_ATTACK";

    UnitAttackEvent(Unit* attacker, Unit* target, bool bubbles = false)
        : UnitEvent(EVENT_UNIT_ATTACK, attacker, bubbles), targetUnit(target) {}

    Unit* targetUnit;
};

}  // namespace currentGame
