#pragma once

#include "platform/core/Event.h"

namespace currentGame {

class FactionMember;

/// Asks the map to offer a boost or a sabotage that moves a member's organization timer to the start of a level.
class ModifyTimerEvent : public platform::Event {
public:
    static constexpr std::string_view EVENT_BOOST_ORGANIZATION_LEVEL_1 =
        "ModifyTimerEvent::EVENT_BOOST_ORGANIZATION_LEVEL_1";
    static constexpr std::string_view EVENT_BOOST_ORGANIZATION_LEVEL_2 =
        "ModifyTimerEvent::EVENT_BOOST_ORGANIZATION_LEVEL_2";
    static constexpr std::string_view EVENT_BOOST_ORGANIZATION_LEVEL_3 =
        "ModifyTimerEvent::EVENT_BOOST_ORGANIZATION_LEVEL_3";
    static constexpr std::string_view EVENT_BOOST_ORGANIZATION_LEVEL_MAX =
        "ModifyTimerEvent::EVENT_BOOST_ORGANIZATION_LEVEL_MAX";
    static constexpr std::string_view EVENT_SABOTAGE_ORGANIZATION_LEVEL_0 =
        "ModifyTimerEvent::EVENT_SABOTAGE_ORGANIZATION_LEVEL_0";
    static constexpr std::string_view EVENT_SABOTAGE_ORGANIZATION_LEVEL_1 =
        "ModifyTimerEvent::EVENT_SABOTAGE_ORGANIZATION_LEVEL_1";
    static constexpr std::string_view EVENT_SABOTAGE_ORGANIZATION_LEVEL_2 =
        "ModifyTimerEvent::EVENT_SABOTAGE_ORGANIZATION_LEVEL_2";
    static constexpr std::string_view EVENT_SABOTAGE_ORGANIZATION_LEVEL_3 =
        "ModifyTimerEvent::EVENT_SABOTAGE_ORGANIZATION_LEVEL_3";

    ModifyTimerEvent(std::string_view type, FactionMember* player) : Event(type), player(player) {}

    /// Whose timer is to change.
    FactionMember* player;
};

}  // namespace currentGame
