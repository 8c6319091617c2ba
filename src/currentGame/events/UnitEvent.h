#pragma once

#include "platform/core/Event.h"

namespace currentGame {

class Unit;

/// Something has happened to a unit in a hex battle.
class UnitEvent : public platform::Event {
public:
    static constexpr std::string_view EVENT_UNIT_ADDED = "EVENT_UNIT_ADDED";

    UnitEvent(std::string_view type, Unit* unit, bool bubbles = false) : Event(type, bubbles), unit(unit) {}

    Unit* unit;
};

}  // namespace currentGame
