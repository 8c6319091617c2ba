#include "varesk/facades/AdsFacade.h"

#include "platform/core/Clock.h"
#include "platform/core/Singleton.h"
#include "platform/core/Trace.h"
#include "platform/services/RewardedVideo.h"

namespace varesk {

AdsFacade& AdsFacade::get_instance() {
    return platform::singleton<AdsFacade>();
}

void AdsFacade::config(int minIntervalSeconds, int minCallsBeforeDisplay) {
    _interstitialMinInterval = minIntervalSeconds;
    _interstitialMinCallsBeforeDisplay = minCallsBeforeDisplay;
}

// The interlude needs no network, so a video is never unavailable.
void AdsFacade::showRewardedAd(AdType adType, std::function<void(const std::string&, int)> onGranted,
                               std::function<void()> onDeclined, std::function<void()> /*onUnavailable*/) {
    if (adType != AdType::CONNECTOR) return;
    platform::RewardedVideo::get_instance().show([onGranted = std::move(onGranted), onDeclined = std::move(onDeclined)](
                                                     bool watched) { watched ? onGranted("ITEM", 0) : onDeclined(); });
}

void AdsFacade::showInterstitial(AdType adType) {
    if (shouldShowInterstitial() && adType == AdType::CONNECTOR) platform::trace("interstitial");
}

bool AdsFacade::shouldShowInterstitial() {
    ++_displayCallsCounter;
    const std::int64_t now = platform::runTime();
    if (now - _lastTimeInterstitial < _interstitialMinInterval * std::int64_t{1000}) return false;
    if (_displayCallsCounter < _interstitialMinCallsBeforeDisplay) return false;
    _displayCallsCounter = 0;
    _lastTimeInterstitial = now;
    return true;
}

}  // namespace varesk
