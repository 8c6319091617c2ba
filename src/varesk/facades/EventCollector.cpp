#include "varesk/facades/EventCollector.h"

#include "platform/core/Clock.h"
#include "platform/net/HttpClient.h"
#include "platform/services/Consent.h"
#include "platform/services/DateText.h"
#include "platform/services/LaunchSettings.h"

namespace varesk {

using platform::Value;

void EventCollector::add(const std::string& collection, const Value::Object& properties) {
    const std::string now = platform::dateText(platform::wallTime(), "%Y-%m-%dT%H:%M:%SZ", platform::TimeZone::UTC);
    Value event = Value::Object{{"event_time", now}, {"keen", Value::Object{{"timestamp", now}}}};
    for (const auto& [name, value] : properties) event.set(name, value);
    _queues[collection].push_back(std::move(event));
}

void EventCollector::submit() {
    if (_queues.empty()) return;
    const Value batch = Value::Object(_queues.begin(), _queues.end());
    _queues.clear();

    std::string host = platform::LaunchSettings::get_instance().eventCollectionAddress;
    if (!platform::Consent::get_instance().allowsSendingTo(host)) return;
    if (host.ends_with('/')) host.pop_back();
    platform::HttpClient::get_instance().sendAndForget(
        {host + "/3.0/projects/" + _projectId + "/events",
         {{"Authorization", _writeKey}, {"Content-Type", "application/json"}},
         batch.toJson()});
}

}  // namespace varesk
