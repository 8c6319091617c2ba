/*
 * Holds notifications by id and checks them against the wall clock once a frame, handing those
 * that are due to the notification bus. Clicks come back through the bus as events that carry the
 * payload. The bus is created at the first message, and polled from then on.
 */
#include "platform/services/DesktopNotifications.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Singleton.h"
#include "platform/services/NotificationBus.h"

namespace platform {

DesktopNotifications& DesktopNotifications::get_instance() {
    return singleton<DesktopNotifications>();
}

DesktopNotifications::DesktopNotifications() : _polling(Scheduler::get_instance().everyFrame([this] { poll(); })) {}

// Defined here, where NotificationBus is a complete type, as the unique_ptr needs for deleting it.
DesktopNotifications::~DesktopNotifications() = default;

void DesktopNotifications::showNow(const std::string& title, const std::string& message) {
    bus().show(title, message, nullptr);
}

void DesktopNotifications::schedule(int id, Scheduled notification) {
    // A time already past gives a wait of 0, so the notification is shown at the next poll.
    notification.wait = std::max<std::int64_t>(notification.dueAt - wallTime(), 0);
    _pending[id] = std::move(notification);
}

NotificationBus& DesktopNotifications::bus() {
    if (!_bus) _bus = std::make_unique<NotificationBus>();
    return *_bus;
}

void DesktopNotifications::poll() {
    const std::int64_t now = wallTime();
    for (auto& [id, due] : _pending) {
        // Must come before the due check, so that a clock set back cannot postpone the
        // notification beyond its wait.
        due.dueAt = std::min(due.dueAt, now + due.wait);
        if (due.dueAt > now) continue;
        bus().show(due.title, due.message,
                   [this, payload = due.payload] { dispatchEvent(NotificationEvent(payload)); });
        // Repeats that the machine slept through are skipped.
        if (due.interval > 0) {
            // Keeps the original rhythm: due at 5000 with an interval of 1000 and found at 7300,
            // the next is 7300 + 1000 - 300 = 8000.
            due.dueAt = now + due.interval - (now - due.dueAt) % due.interval;
            due.wait = due.interval;
        }
    }
    // Repeating entries were moved past `now` above, so only finished single ones go.
    std::erase_if(_pending, [now](const auto& entry) { return entry.second.dueAt <= now; });
    if (_bus) _bus->poll();
}

}  // namespace platform
