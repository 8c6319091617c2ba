/*
 * Shows and pays out a fixed sum of money, with the picture and the message using the same
 * shortened number.
 */
#include "currentGame/rewards/kinds/GoldReward.h"

#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/rewards/RewardPictures.h"
#include "varesk/util/NumberUtil.h"

namespace currentGame {

Reward::Picture GoldReward::get_descriptionImage() const {
    return rewardPictures::gold("$ " + varesk::NumberUtil::simplifyBigNumber(_amount));
}

std::string GoldReward::get_consumedText() const {
    return "You earned $ " + varesk::NumberUtil::simplifyBigNumber(_amount);
}

// Adds the exact amount, not the shortened one. A derived class can override this to pay in
// another way.
void GoldReward::apply() {
    IdleEngine& engine = *_player.strategicInfo->idleEngine;
    engine.set_money(engine.get_money() + _amount);
}

}  // namespace currentGame
