/*
 * Traces page views and app events and hands them to a shared post(), which sends them as JSON.
 * The trace does not depend on consent; the sending does.
 */
#include "platform/services/UsageLog.h"

#include "platform/core/Trace.h"
#include "platform/net/HttpClient.h"
#include "platform/services/Consent.h"
#include "platform/services/LaunchSettings.h"

namespace platform {
namespace {

void post(const std::string& address, const Value& content) {
    // The one gate for both kinds of event, so new kinds should be sent through post() too.
    if (!Consent::get_instance().allowsSendingTo(address)) return;
    HttpClient::get_instance().sendAndForget({address, {{"Content-Type", "application/json"}}, content.toJson()});
}

}  // namespace

void UsageLog::pageView(const std::string& path) const {
    trace("page view {}", path);
    post(LaunchSettings::get_instance().pageViewAddress,
         Value::Object{{"trackingId", _trackingId}, {"site", _site}, {"path", path}});
}

void UsageLog::appEvent(const std::string& name, const Value::Object& parameters) const {
    // Every page view is also logged as a bare event; tracing those would say each path twice.
    if (!parameters.empty()) trace("app event {} {}", name, Value(parameters).toJson());
    const LaunchSettings& settings = LaunchSettings::get_instance();
    // An event without parameters is still posted, with an empty object.
    post(settings.appEventAddress,
         Value::Object{{"appId", settings.socialAppId}, {"name", name}, {"parameters", parameters}});
}

}  // namespace platform
