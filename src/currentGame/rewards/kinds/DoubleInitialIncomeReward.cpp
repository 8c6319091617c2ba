/*
 * Replaces the plain payment of GoldReward by a call that lets the engine double the session
 * money.
 */
#include "currentGame/rewards/kinds/DoubleInitialIncomeReward.h"

#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/idle/IdleEngine.h"

namespace currentGame {

void DoubleInitialIncomeReward::apply() {
    _player.strategicInfo->idleEngine->doubleSessionMoney(get_amount());
}

}  // namespace currentGame
