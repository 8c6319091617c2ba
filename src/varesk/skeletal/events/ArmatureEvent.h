#pragma once

#include "platform/core/Event.h"

namespace varesk::skeletal {

/// Sent by an armature that has restacked its displays.
class ArmatureEvent : public platform::Event {
public:
    static constexpr std::string_view Z_ORDER_UPDATED = "zOrderUpdated";

    using Event::Event;
};

}  // namespace varesk::skeletal
