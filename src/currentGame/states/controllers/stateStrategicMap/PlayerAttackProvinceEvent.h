#pragma once

#include <string>
#include <utility>

#include "platform/core/Event.h"

namespace currentGame {

/// Asks the map to start the player's duel for a province.
class PlayerAttackProvinceEvent : public platform::Event {
public:
    static constexpr std::string_view EVENT_PLAYER_ATTACK_PROVINCE =
        "PlayerAttackProvinceEvent::EVENT_PLAYER_ATTACK_PROVINCE";

    PlayerAttackProvinceEvent(std::string_view type, std::string provinceId)
        : Event(type), provinceId(std::move(provinceId)) {}

    std::string provinceId;
};

}  // namespace currentGame
