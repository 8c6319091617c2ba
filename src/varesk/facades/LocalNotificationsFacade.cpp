#include "varesk/facades/LocalNotificationsFacade.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Numbers.h"
#include "platform/core/Singleton.h"
#include "platform/services/DesktopNotifications.h"
#include "varesk/facades/events/LocalNotificationEvent.h"

namespace varesk {

using platform::DesktopNotifications;
using platform::NotificationEvent;

LocalNotificationsFacade& LocalNotificationsFacade::get_instance() {
    return platform::singleton<LocalNotificationsFacade>();
}

void LocalNotificationsFacade::init(std::span<const std::string_view> kindNames) {
    _kindNames = kindNames;
    _resumeListener = DesktopNotifications::get_instance().addEventListener<NotificationEvent>(
        NotificationEvent::CLICKED,
        [this](const NotificationEvent& event) { onResumedFromLocalNotification(event.payload); });
    resetNotifications();
}

void LocalNotificationsFacade::resetNotifications() {
    DesktopNotifications::get_instance().cancelAll();
}

void LocalNotificationsFacade::addManualNotification(int id, const std::string& title, const std::string& message,
                                                     double seconds, const platform::Value& payload) {
    addRecurrentNotification(id, title, message, seconds, 0, payload);
}

void LocalNotificationsFacade::addRecurrentNotification(int id, const std::string& title, const std::string& message,
                                                        double firstDelaySeconds, double intervalSeconds,
                                                        const platform::Value& payload) {
    const auto dueAt =
        platform::toInt<std::int64_t>(static_cast<double>(platform::wallTime()) + firstDelaySeconds * 1000);
    const auto interval = platform::toInt<std::int64_t>(intervalSeconds * 1000);
    DesktopNotifications::get_instance().schedule(id, {title, message, dueAt, interval, payload});
}

void LocalNotificationsFacade::onResumedFromLocalNotification(const platform::Value& payload) {
    const platform::Value* id = payload.find("id");
    const std::string* name = id ? id->as<std::string>() : nullptr;
    const bool known = name && std::ranges::count(_kindNames, *name) > 0;
    dispatchEvent(LocalNotificationEvent(payload, known ? std::optional(*name) : std::nullopt));
}

}  // namespace varesk
