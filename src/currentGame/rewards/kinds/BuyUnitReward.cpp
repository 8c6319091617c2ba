#include "currentGame/rewards/kinds/BuyUnitReward.h"

#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "currentGame/rewards/RewardPictures.h"
#include "platform/core/Error.h"

namespace currentGame {

BuyUnitReward::BuyUnitReward(FactionMember& player, const std::string& unitId, RewardCost cost)
    : Reward("buyUnitReward-" + unitId, player, cost), _unitId(unitId) {
    const Unit* unit = UnitFactory::get_instance().getPrototypeFor(unitId);
    if (!unit) throw platform::Error("there is no unit {} to buy", unitId);
    _unitName = unit->unitName;
}

Reward::Picture BuyUnitReward::get_descriptionImage() const {
    return rewardPictures::units({_unitId}, 0.8);
}

void BuyUnitReward::apply() {
    _player.strategicInfo->idleEngine->forceProductCreation(_unitId);
}

}  // namespace currentGame
