#pragma once

#include <fmt/core.h>

#include <string>
#include <utility>

#include "platform/core/Trace.h"

namespace currentGame {

/// Sends the page view that names a repair, so that damage of each kind can be counted.
void sendRepairPageView(const std::string& pageView);

/// Tells of a repair of damaged saved data: a trace line that says what was mended, and the page view that names the
/// repair: `reportRepair("bugs/Province-Without-Owner-Bug", "{} had no owner", id)`.
template <class... Arguments>
void reportRepair(const std::string& pageView, fmt::format_string<Arguments...> whatWasMended,
                  Arguments&&... arguments) {
    platform::trace("Repaired: {}", fmt::format(whatWasMended, std::forward<Arguments>(arguments)...));
    sendRepairPageView(pageView);
}

}  // namespace currentGame
