/*
 * Carries the id of a conquered province under an event type that AIDirector declares, which is
 * why its header is included.
 */
#pragma once

#include <string>
#include <utility>

#include "currentGame/ai/strategic/AIDirector.h"

namespace currentGame {

/// A province has changed hands.
class ProvinceConqueredEvent : public platform::Event {
public:
    explicit ProvinceConqueredEvent(std::string provinceId)
        : Event(AIDirector::EVENT_PROVINCE_CONQUERED), provinceId(std::move(provinceId)) {}

    std::string provinceId;
};

}  // namespace currentGame
