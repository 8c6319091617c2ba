#pragma once

#include <string>

#include "currentGame/notifications/LocalNotificationEnum.h"
#include "platform/storage/Value.h"

namespace currentGame {

/// One reminder to schedule through varesk::LocalNotificationsFacade.
struct LocalNotification {
    /// The catalogue's reminder of that kind. Only the first two kinds take their delay from `seconds`.
    static LocalNotification build(LocalNotificationEnum kind, double seconds = -1);

    LocalNotificationEnum id{};
    std::string title = {};
    std::string message = {};
    double secondsToTrigger = 0;
    platform::Value payload = {};  ///< Comes back when the player returns through the notification.
    bool isRecurrent = false;
};

}  // namespace currentGame
