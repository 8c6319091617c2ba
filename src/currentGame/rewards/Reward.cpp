/*
 * Supplies the parts of a reward that don't depend on its kind: the cost text, the cost picture
 * and the consuming.
 */
#include "currentGame/rewards/Reward.h"

#include "currentGame/rewards/RewardPictures.h"
#include "platform/display/Sprite.h"
#include "varesk/util/NumberUtil.h"

namespace currentGame {

std::string Reward::get_costText() const {
    const char* request = "Spend";
    if (_cost.type == RewardCostType::VIDEO) request = "Watch a short video";
    if (_cost.type == RewardCostType::FREE) request = "It's free";
    return get_story() + "\n\n" + request;
}

Reward::Picture Reward::get_costImage() const {
    switch (_cost.type) {
        case RewardCostType::PREMIUM_CURRENCY: return rewardPictures::diamonds(_cost.amount);
        case RewardCostType::STANDARD_CURRENCY:
            return rewardPictures::gold(varesk::NumberUtil::simplifyBigNumber(_cost.amount));
        // Video and free offers get an empty sprite, so the caller has a picture object in these
        // cases too.
        default: return std::make_shared<platform::Sprite>();
    }
}

// The mark is set last, so a reward whose apply throws can still be consumed.
void Reward::consume() {
    apply();
    _consumed = true;
}

}  // namespace currentGame
