#pragma once

#include "platform/core/Event.h"

namespace currentGame {

class FactionMember;

/// A notice to the screens that show a player, sent on that player's dispatcher.
class PlayerEvent : public platform::Event {
public:
    static constexpr std::string_view STRATEGIC_RESOURCES_CHANGED = "PlayerEvent::STRATEGIC_RESOURCES_CHANGED";
    static constexpr std::string_view UNITS_CHANGED = "PlayerEvent::UNITS_CHANGED";
    static constexpr std::string_view PAUSE_UI = "PlayerEvent::PAUSE_UI";
    static constexpr std::string_view RESUME_UI = "PlayerEvent::RESUME_UI";

    PlayerEvent(std::string_view type, FactionMember* player) : Event(type), player(player) {}

    FactionMember* player;
};

}  // namespace currentGame
