/*
 * Gives a member one unit of a fixed kind through its idle engine. The unit id picks the prototype
 * for the name, the bitmap and the unit that is made.
 */
#include "currentGame/rewards/kinds/BuyUnitReward.h"

#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "currentGame/rewards/RewardPictures.h"

namespace currentGame {

// The name is read from the prototype once, so the prototype must exist when the reward is built.
BuyUnitReward::BuyUnitReward(FactionMember& player, const std::string& unitId, RewardCost cost)
    : Reward("buyUnitReward-" + unitId, player, cost),
      _unitId(unitId),
      _unitName(UnitFactory::get_instance().requirePrototypeFor(unitId).unitName) {}

Reward::Picture BuyUnitReward::get_descriptionImage() const {
    return rewardPictures::units({_unitId}, 0.8);
}

void BuyUnitReward::apply() {
    _player.strategicInfo->idleEngine->forceProductCreation(_unitId);
}

}  // namespace currentGame
