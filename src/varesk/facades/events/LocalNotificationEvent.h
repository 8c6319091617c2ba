#pragma once

#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/storage/Value.h"

namespace varesk {

/// The player came back to the game through a notification.
class LocalNotificationEvent : public platform::Event {
public:
    static constexpr const char* RESUMED_FROM_LOCAL_NOTIFICATION =
        "LocalNotificationEvent::RESUMED_FROM_LOCAL_NOTIFICATION";

    LocalNotificationEvent(platform::Value payload, std::optional<std::string> kindName)
        : Event(RESUMED_FROM_LOCAL_NOTIFICATION), data(std::move(payload)), id(std::move(kindName)) {}

    platform::Value data;
    std::optional<std::string> id;  ///< The name of the notification's kind, when the payload names a known one.
};

}  // namespace varesk
