#pragma once

#include "platform/core/Event.h"

namespace currentGame {

class FactionMember;

/// A change in a member's fortunes: on its own dispatcher in the campaign, on the faction registry in a hex battle.
class FactionMemberEvent : public platform::Event {
public:
    static constexpr std::string_view EVENT_FACTION_MEMBER_DESTROYED =
        "FactionMemberEvent::EVENT_FACTION_MEMBER_DESTROYED";
    static constexpr std::string_view EVENT_FACTION_MEMBER_WON = "FactionMemberEvent::EVENT_FACTION_MEMBER_WON";
    static constexpr std::string_view EVENT_FACTION_MEMBER_LOSE = "FactionMemberEvent::EVENT_FACTION_MEMBER_LOSE";
    static constexpr std::string_view EVENT_FACTION_MEMBER_WON_ALL_PROVINCES =
        "FactionMemberEvent::EVENT_FACTION_MEMBER_WON_ALL_PROVINCES";
    static constexpr std::string_view EVENT_FACTION_MEMBER_CAN_ATTACK =
        "FactionMemberEvent::EVENT_FACTION_MEMBER_CAN_ATTACK";
    static constexpr std::string_view EVENT_FACTION_MEMBER_CANNOT_ATTACK =
        "FactionMemberEvent::EVENT_FACTION_MEMBER_CANNOT_ATTACK";

    FactionMemberEvent(std::string_view type, FactionMember* member) : Event(type), member(member) {}

    FactionMember* member;
};

}  // namespace currentGame
