#pragma once

#include <string>
#include <utility>

#include "currentGame/idle/UpgradeQuote.h"
#include "platform/core/Event.h"

namespace currentGame {

/// News of a member's economy about one building or product, dispatched on its `IdleEngine`.
class IdleEvent : public platform::Event {
public:
    // These two are `IdleUpgradeEvent`s, sent when a purchase becomes affordable or its quantity changes.
    static constexpr std::string_view EVENT_CAN_UPGRADE_INFRASTRUCTURE = "IdleEvent::EVENT_CAN_UPGRADE_INFRASTRUCTURE";
    static constexpr std::string_view EVENT_CAN_UPGRADE_FACTORY = "IdleEvent::EVENT_CAN_UPGRADE_FACTORY";

    static constexpr std::string_view EVENT_CAN_BUY_UNIT = "IdleEvent::EVENT_CAN_BUY_UNIT";
    static constexpr std::string_view EVENT_NEW_TRAINABLE = "IdleEvent::EVENT_NEW_TRAINABLE";
    static constexpr std::string_view EVENT_BUILDING_UPGRADED = "IdleEvent::EVENT_BUILDING_UPGRADED";
    static constexpr std::string_view EVENT_NEW_UNIT = "IdleEvent::EVENT_NEW_UNIT";

    IdleEvent(std::string_view eventType, std::string subject) : Event(eventType), id(std::move(subject)) {}

    const std::string id;
};

/// Tells that a building's next purchase can be paid, and what that purchase is.
class IdleUpgradeEvent : public IdleEvent {
public:
    IdleUpgradeEvent(std::string_view eventType, std::string buildingId, UpgradeQuote quote)
        : IdleEvent(eventType, std::move(buildingId)), upgradeCost(quote) {}

    const UpgradeQuote upgradeCost;
};

}  // namespace currentGame
