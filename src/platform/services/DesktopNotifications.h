#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/storage/Value.h"

namespace platform {

class NotificationBus;

/// The player clicked a notification; the window should come to the front.
class NotificationEvent : public Event {
public:
    static constexpr std::string_view CLICKED = "NotificationEvent::CLICKED";

    explicit NotificationEvent(Value extraData) : Event(CLICKED), payload(std::move(extraData)) {}

    Value payload;
};

/// Notifications that are shown on the desktop when their time comes, for as long as the game is running. The session
/// bus is not touched before the first one is due.
///
/// A notification is never due further from now than the wait it was scheduled with: when the clock is found behind
/// that (it was set back, or it ran fast when the notification was scheduled), the notification comes back to now plus
/// that wait.
class DesktopNotifications : public EventDispatcher {
public:
    struct Scheduled {
        std::string title;
        std::string message;
        std::int64_t dueAt = 0;     ///< Wall time.
        std::int64_t interval = 0;  ///< Milliseconds between repeats; 0 shows it once.
        Value payload;
        std::int64_t wait = 0;  ///< Milliseconds from scheduling, or from the last repeat, to `dueAt`; set here.
    };

    static DesktopNotifications& get_instance();
    DesktopNotifications();
    ~DesktopNotifications() override;

    /// Replaces the pending notification of the same id.
    void schedule(int id, Scheduled notification);
    void cancelAll() { _pending.clear(); }
    const std::map<int, Scheduled>& get_pending() const { return _pending; }

    /// Shows a plain message at once; clicking it does nothing.
    void showNow(const std::string& title, const std::string& message);

private:
    NotificationBus& bus();
    void poll();

    std::map<int, Scheduled> _pending;
    std::unique_ptr<NotificationBus> _bus;
    ScopedHandle _polling;
};

}  // namespace platform
