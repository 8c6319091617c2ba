/*
 * Hands web addresses to the system's browser through SDL, and marks links with the game's name as
 * their referrer.
 */
#include "platform/services/Links.h"

#include <SDL_misc.h>

#include "platform/core/Trace.h"
#include "platform/net/HttpClient.h"
#include "platform/services/LaunchSettings.h"
#include "platform/services/WebAddress.h"

namespace platform {

void openLink(const std::string& url) {
    // Checked before SDL sees it, because SDL_OpenURL would also take other kinds of address, such
    // as local files.
    if (!isWebAddress(url)) return;
    trace("{}", SDL_OpenURL(url.c_str()) == 0 ? "link opened" : "No browser could be started");
}

std::string withReferrer(const std::string& url) {
    return url.empty() ? url : withQuery(url, "ref", LaunchSettings::APPLICATION_NAME);
}

}  // namespace platform
