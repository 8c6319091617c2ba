#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

/// The desktop's notification daemon, reached over the session bus. Every call is asynchronous, so a frozen daemon
/// costs nothing. It connects at the first notification; without a bus or a daemon, notifications are dropped.
class NotificationBus {
public:
    NotificationBus();
    ~NotificationBus();

    /// `onClick`, if given, runs from poll() when the player clicks the notification.
    void show(const std::string& title, const std::string& message, std::function<void()> onClick);

    /// Handles whatever has arrived, without waiting.
    void poll();

private:
    struct Link;

    std::unique_ptr<Link> _link;
};

}  // namespace platform
