/*
 * Blocks the buttons before the video is requested, so a second tap cannot start another; one of
 * the three callbacks settles the offer later.
 */
#include "currentGame/states/popups/StateSpendRewardedVideoPopup.h"

#include "varesk/facades/AdsFacade.h"

namespace currentGame {

void StateSpendRewardedVideoPopup::pay() {
    _answered = true;
    varesk::AdsFacade::get_instance().showRewardedAd(
        varesk::AdType::CONNECTOR, _scope.guard([this](const std::string&, int) { onVideoRewardGranted(); }),
        _scope.guard([this] { onVideoRewardDeclined(); }), _scope.guard([this] { onVideoRewardUnavailable(); }));
}

}  // namespace currentGame
