/*
 * Ends the training of one particular unit at the head of the production queue. The constructor
 * notes the unit's id and the queue's head turn, and offeredSpot() compares both with the present
 * queue before anything is changed.
 */
#include "currentGame/rewards/kinds/FastBuildUnitReward.h"

#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/rewards/RewardPictures.h"

namespace currentGame {
namespace {

// Null when there is no first slot or it is idle.
const IdleProductionSpot* busyHead(IdleEngine& engine) {
    const IdleProductionSpot* head = engine.getProductionSpot(0);
    return head && !head->idle ? head : nullptr;
}

std::string unitAtHead(IdleEngine& engine) {
    const IdleProductionSpot* head = busyHead(engine);
    return head ? head->id : std::string();
}

}  // namespace

FastBuildUnitReward::FastBuildUnitReward(FactionMember& player, RewardCost cost)
    : Reward("fastBuildUnit-" + unitAtHead(*player.strategicInfo->idleEngine), player, cost),
      _engine(*player.strategicInfo->idleEngine),
      _unitId(unitAtHead(_engine)) {
    // Left empty when nothing is in training. An empty optional equals no turn, so offeredSpot()
    // then gives null.
    if (busyHead(_engine)) _headTurn = _engine.get_queueHeadTurn();
}

Reward::Picture FastBuildUnitReward::get_descriptionImage() const {
    return rewardPictures::units(_unitId.empty() ? std::vector<std::string>{} : std::vector{_unitId}, 0.8);
}

IdleProductionSpot* FastBuildUnitReward::offeredSpot() const {
    // The id alone would not do: with two units of the same kind in a row, the second would pass
    // for the first.
    if (_headTurn != _engine.get_queueHeadTurn()) return nullptr;
    IdleProductionSpot* head = _engine.getProductionSpot(0);
    return head && !head->idle && head->id == _unitId ? head : nullptr;
}

bool FastBuildUnitReward::canConsume() const {
    const IdleProductionSpot* spot = offeredSpot();
    return spot && spot->leftTime > 0;
}

void FastBuildUnitReward::apply() {
    // Looked up afresh, since the head may have changed after canConsume() was asked.
    if (IdleProductionSpot* spot = offeredSpot()) spot->leftTime = 0;
}

}  // namespace currentGame
