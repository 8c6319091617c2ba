#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "platform/core/ScopedHandle.h"
#include "platform/storage/Value.h"

namespace platform {
class UsageLog;
}

namespace varesk {

class EventCollector;
class LocalNotificationEvent;

/// Reports what the player does as page views and app events. Everything before init() is dropped.
class AnalyticsFacade {
public:
    static AnalyticsFacade& get_instance();
    AnalyticsFacade();
    ~AnalyticsFacade();

    void init(const std::string& trackingId, const std::string& siteAddress);

    /// The player kind, which starts every page view's path.
    const std::string& get_playerName() const { return _playerName; }
    void set_playerName(std::string name) { _playerName = std::move(name); }

    void trackPageView(const std::string& path);
    void trackTutorialStep(const std::string& type, const std::string& id);
    void trackProvinceConquered(const std::string& province);
    void trackCurrencyChange(int amount, const std::string& contentId, const std::string& currency = "premiumCoins");
    void trackLocalNotification(const LocalNotificationEvent& event);

    /// A page view named after the object's class, without the player kind.
    void trackClass(const auto& object) { trackType(typeid(object)); }

    /// Queues an event for the next upload to the event-collection service.
    void _trackCustomEvent(const std::string& name, const platform::Value::Object& properties);

private:
    void trackType(const std::type_info& type);
    void onTimer();

    std::string _playerName = "player";
    bool _inited = false;
    std::unique_ptr<platform::UsageLog> _log;
    std::unique_ptr<EventCollector> _collector;
    platform::ScopedHandle _sendTimer;
};

}  // namespace varesk
