#pragma once

#include <string>

#include "platform/core/Singleton.h"

namespace varesk {

/// Notifications sent from a server. The game has no server, so these do nothing; see LocalNotificationsFacade.
class NotificationsFacade {
public:
    static NotificationsFacade& get_instance() { return platform::singleton<NotificationsFacade>(); }

    void resetNotifications() {}
    void addNotification(const std::string& /*text*/, double /*time*/) {}
};

}  // namespace varesk
