#include "varesk/facades/AnalyticsFacade.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/core/Singleton.h"
#include "platform/core/Strings.h"
#include "platform/core/Timer.h"
#include "platform/services/LaunchSettings.h"
#include "platform/services/UsageLog.h"
#include "varesk/facades/EventCollector.h"
#include "varesk/facades/events/LocalNotificationEvent.h"

namespace varesk {
namespace {

constexpr double SEND_INTERVAL_SECONDS = 30;

}  // namespace

AnalyticsFacade& AnalyticsFacade::get_instance() {
    return platform::singleton<AnalyticsFacade>();
}

AnalyticsFacade::AnalyticsFacade()
    : _sendTimer(platform::startInterval(SEND_INTERVAL_SECONDS, [this] { onTimer(); })) {}

AnalyticsFacade::~AnalyticsFacade() = default;

void AnalyticsFacade::init(const std::string& trackingId, const std::string& siteAddress) {
    const auto& settings = platform::LaunchSettings::get_instance();
    _log = std::make_unique<platform::UsageLog>(trackingId, siteAddress);
    _collector = std::make_unique<EventCollector>(settings.eventProjectId, settings.eventWriteKey);
    _inited = true;
}

void AnalyticsFacade::trackPageView(const std::string& path) {
    if (!_inited) return;
    const std::string fullPath = "/" + _playerName + "/" + path;
    _log->pageView(fullPath);
    _log->appEvent(fullPath);
}

void AnalyticsFacade::trackTutorialStep(const std::string& type, const std::string& id) {
    if (!_inited) return;
    _log->appEvent("completedTutorial", {{"contentType", type}, {"contentId", id}, {"success", true}});
    trackPageView("tutorial/" + type + "/" + id);
}

void AnalyticsFacade::trackProvinceConquered(const std::string& province) {
    if (!_inited) return;
    _log->appEvent("achievedLevel", {{"level", province}});
    trackPageView("wonBattle/" + province);
}

void AnalyticsFacade::trackCurrencyChange(int amount, const std::string& contentId, const std::string& currency) {
    if (!_inited) return;
    const std::string direction = amount > 0 ? "earned" : "spent";
    _log->appEvent("spentCredits", {{"valueToSum", amount}, {"contentType", direction}, {"contentId", contentId}});
    trackPageView(currency + "/tx/" + direction + "/" + std::to_string(std::llabs(amount)));
}

void AnalyticsFacade::trackLocalNotification(const LocalNotificationEvent& event) {
    trackPageView("localNotification/resumeFrom/" + event.id.value_or("null"));
}

void AnalyticsFacade::trackType(const std::type_info& type) {
    if (!_inited) return;
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    _log->pageView("/" + platform::replaceAll(name ? name.get() : type.name(), "::", "."));
}

void AnalyticsFacade::_trackCustomEvent(const std::string& name, const platform::Value::Object& properties) {
    if (_inited) _collector->add(name, properties);
}

void AnalyticsFacade::onTimer() {
    if (_inited) _collector->submit();
}

}  // namespace varesk
