#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/core/EventDispatcher.h"
#include "platform/core/ScopedHandle.h"
#include "platform/storage/Value.h"

namespace varesk {

/// Schedules reminders for a player who is away, and dispatches a LocalNotificationEvent when one brings them back.
class LocalNotificationsFacade : public platform::EventDispatcher {
public:
    static LocalNotificationsFacade& get_instance();

    /// `kindNames` are the game's kinds of notification, by which the events are labelled; they must stay alive.
    void init(std::span<const std::string_view> kindNames);

    /// Cancels everything that is scheduled.
    void resetNotifications();

    /// Schedules a record of the game's notification catalogue.
    template <class Notification>
    void addNotification(const Notification& notification) {
        addManualNotification(static_cast<int>(notification.id), notification.title, notification.message,
                              notification.secondsToTrigger, notification.payload);
    }

    void addManualNotification(int id, const std::string& title, const std::string& message, double seconds,
                               const platform::Value& payload);
    void addRecurrentNotification(int id, const std::string& title, const std::string& message,
                                  double firstDelaySeconds, double intervalSeconds,
                                  const platform::Value& payload = {});

    void onResumedFromLocalNotification(const platform::Value& payload);

private:
    std::span<const std::string_view> _kindNames;
    platform::ScopedHandle _resumeListener;
};

}  // namespace varesk
