#pragma once

#include <string>

#include "platform/storage/Value.h"

namespace platform {

/// Page views and app events. Each is a trace line, and is also posted as JSON when its address is set and the player
/// has consented. The answers are ignored.
class UsageLog {
public:
    UsageLog(std::string trackingId, std::string site) : _trackingId(std::move(trackingId)), _site(std::move(site)) {}

    /// Posts `{"trackingId", "site", "path"}` to the page-view address.
    void pageView(const std::string& path) const;

    /// Posts `{"appId", "name", "parameters"}` to the app-event address.
    void appEvent(const std::string& name, const Value::Object& parameters = {}) const;

private:
    std::string _trackingId;
    std::string _site;
};

}  // namespace platform
