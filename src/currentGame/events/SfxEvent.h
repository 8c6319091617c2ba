#pragma once

#include "graph/Center.h"
#include "platform/core/Event.h"

namespace currentGame {

/// Asks the UI director for a combat effect on a cell of the hex map.
class SfxEvent : public platform::Event {
public:
    static constexpr std::string_view EVENT_ATTACK_BONUS_HIGH = "UnitEvent::EVENT_ATTACK_BONUS_HIGH";
    static constexpr std::string_view EVENT_ATTACK_BONUS_MEDIUM = "UnitEvent::EVENT_ATTACK_BONUS_MEDIUM";
    static constexpr std::string_view EVENT_ATTACK_BONUS_LOW = "UnitEvent::EVENT_ATTACK_BONUS_LOW";
    static constexpr std::string_view EVENT_ATTACK_NO_BONUS = "UnitEvent::EVENT_ATTACK_NO_BONUS";
    static constexpr std::string_view EVENT_DEFENSE_BONUS = "UnitEvent::EVENT_DEFENSE_BONUS";
    static constexpr std::string_view EVENT_HEAL_UNIT = "UnitEvent::EVENT_HEAL_UNIT";
    static constexpr std::string_view EVENT_DAMAGE_TAKEN = "UnitEvent::EVENT_DAMAGE_TAKEN";

    SfxEvent(std::string_view eventType, const graph::Center* cell, double effectAmount = 0)
        : Event(eventType), targetNode(cell), amount(effectAmount) {}

    /// Null when nobody stands on the cell.
    Unit* get_targetUnit() const { return targetNode ? targetNode->content : nullptr; }

    const graph::Center* targetNode;
    double amount;
};

}  // namespace currentGame
