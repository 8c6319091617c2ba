#pragma once

#include <memory>
#include <utility>

#include "platform/core/Event.h"

namespace currentGame {

class Reward;

/// Asks the map to show or to hide the icon of a random reward.
class RewardsEvent : public platform::Event {
public:
    static constexpr std::string_view EVENT_SHOW_REWARD_ICON = "RewardsEvent::EVENT_SHOW_REWARD_ICON";
    static constexpr std::string_view EVENT_HIDE_REWARD_ICON = "RewardsEvent::EVENT_HIDE_REWARD_ICON";

    explicit RewardsEvent(std::string_view eventType, std::shared_ptr<Reward> offered = nullptr)
        : Event(eventType), reward(std::move(offered)) {}

    std::shared_ptr<Reward> reward;  ///< Null when hiding.
};

}  // namespace currentGame
