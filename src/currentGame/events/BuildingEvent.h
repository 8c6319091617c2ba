#pragma once

#include "platform/core/Event.h"

namespace currentGame {

class Building;

/// A building has joined a hex battle; sent on the faction registry.
class BuildingEvent : public platform::Event {
public:
    static constexpr std::string_view EVENT_BUILDING_ADDED = "BuildingEvent::EVENT_BUILDING_ADDED";

    BuildingEvent(std::string_view type, Building* building, bool bubbles = false)
        : Event(type, bubbles), building(building) {}

    Building* building;
};

}  // namespace currentGame
