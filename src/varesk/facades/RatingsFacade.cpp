/*
 * Passes a rating request on to the platform extension, with the package name read from the launch
 * settings at each call.
 */
#include "varesk/facades/RatingsFacade.h"

#include "platform/core/Singleton.h"
#include "varesk/facades/Extensions.h"

namespace varesk {

RatingsFacade& RatingsFacade::get_instance() {
    return platform::singleton<RatingsFacade>();
}

void RatingsFacade::redirectToStore(const std::string& /*appId*/) const {
    Extensions::openRatings(platform::LaunchSettings::get_instance().appPackage);
}

}  // namespace varesk
