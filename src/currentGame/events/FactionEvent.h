#pragma once

#include "platform/core/Event.h"

namespace currentGame {

class Faction;

/// The end of a whole faction in a hex battle, sent on the faction registry.
class FactionEvent : public platform::Event {
public:
    static constexpr std::string_view EVENT_FACTION_DESTROYED = "FactionEvent::EVENT_FACTION_DESTROYED";

    FactionEvent(std::string_view type, Faction* faction) : Event(type), faction(faction) {}

    Faction* faction;
};

}  // namespace currentGame
