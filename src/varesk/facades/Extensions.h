#pragma once

#include <optional>
#include <string>

#include "platform/services/LaunchSettings.h"
#include "platform/services/Links.h"
#include "platform/services/Sharing.h"

namespace varesk {

/// The calls that a phone hands to native code, as the desktop answers them. It keeps no context to dispose of, and
/// has one store page, which the settings name.
struct Extensions {
    static void shareText(const std::string& title, const std::string& message) { platform::share(title, message); }
    static void shareImage(const platform::BitmapData& picture, const std::string& title,
                           const std::string& message = "") {
        platform::share(title, message, &picture);
    }
    static void openRatings(const std::string& /*packageName*/) {
        platform::openLink(platform::LaunchSettings::get_instance().storeUrl);
    }
    /// A desktop save has only ever had one form, so there is no converted text to return.
    static std::optional<std::string> normalizeSavegame() { return std::nullopt; }
    static void dispose() {}
};

}  // namespace varesk
