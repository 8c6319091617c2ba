#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "varesk/facades/AdType.h"

namespace platform {
class Sprite;
}

namespace varesk {

/// Rewarded videos, and the gate that rations interstitials. The desktop shows neither interstitials nor banners.
class AdsFacade {
public:
    static AdsFacade& get_instance();

    void config(int minIntervalSeconds = 60, int minCallsBeforeDisplay = 0);

    /// One of the callbacks is called once, in a later frame, unless a newer request replaces them. They may outlive
    /// the caller, so they must hold it weakly.
    void showRewardedAd(AdType adType, std::function<void(const std::string& rewardType, int amount)> onGranted,
                        std::function<void()> onDeclined, std::function<void()> onUnavailable);

    void showInterstitial(AdType adType);

    /// Counts a request, and allows it when enough time has passed and enough requests have come since the last.
    bool shouldShowInterstitial();

    void showBanner(AdType) {}
    void hideBanner(AdType) {}
    void showPermanentBanner(platform::Sprite&, const std::string& /*link*/) {}

private:
    std::int64_t _lastTimeInterstitial = -60000;
    int _interstitialMinInterval = 60;
    int _interstitialMinCallsBeforeDisplay = 0;
    int _displayCallsCounter = 0;
};

}  // namespace varesk
