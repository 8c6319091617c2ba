#include "currentGame/rewards/kinds/FastBuildUnitReward.h"

#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/rewards/RewardPictures.h"

namespace currentGame {

namespace {

IdleProductionSpot& queueHead(FactionMember& player) {
    return player.strategicInfo->idleEngine->get_productionSpots().at(0);
}

}  // namespace

FastBuildUnitReward::FastBuildUnitReward(FactionMember& player, RewardCost cost)
    : Reward("fastBuildUnit-" + queueHead(player).id, player, cost) {}

Reward::Picture FastBuildUnitReward::get_descriptionImage() const {
    return rewardPictures::units({queueHead(_player).id}, 0.8);
}

bool FastBuildUnitReward::canConsume() const {
    return queueHead(_player).leftTime > 0;
}

void FastBuildUnitReward::apply() {
    queueHead(_player).leftTime = 0;
}

}  // namespace currentGame
