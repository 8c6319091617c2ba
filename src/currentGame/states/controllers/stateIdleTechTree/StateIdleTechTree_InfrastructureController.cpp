/*
 * Shows what a building earns at its level, leaving the rest of the card to the base class.
 */
#include "currentGame/states/controllers/stateIdleTechTree/StateIdleTechTree_InfrastructureController.h"

#include "currentGame/idle/IdleInfrastructure.h"
#include "varesk/util/NumberUtil.h"

namespace currentGame {

// The income text is looked up on a locked card too, but only `showLevel` writes to it, and the
// base calls that on open cards alone.
StateIdleTechTree_InfrastructureController::StateIdleTechTree_InfrastructureController(
    const IdleInfrastructure& infrastructure, const IdleBuldingStatus& status, UpgradeCallback onUpgradeCallback,
    double timeCorrection)
    : BuildingCard("IdleInfrastructureBuildingMc", infrastructure, status, std::move(onUpgradeCallback)),
      _infrastructure(infrastructure),
      _timeCorrection(timeCorrection),
      _incomeRate(view->child("incomeRateText")) {}

void StateIdleTechTree_InfrastructureController::showLevel(int level) {
    // Dividing turns income per game second into income per real second: a rate of 60 with a
    // correction of 2 shows as 30. The correction must not be zero.
    _incomeRate.set_text(varesk::NumberUtil::simplifyBigNumber(_infrastructure.getIncomeRate(level) / _timeCorrection));
}

}  // namespace currentGame
