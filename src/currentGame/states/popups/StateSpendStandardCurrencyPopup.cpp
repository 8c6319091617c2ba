/*
 * Compares strictly: with a price of 100, exactly 100 is declined and 101 leaves 1. The money goes
 * before the callback runs, so a save includes it.
 */
#include "currentGame/states/popups/StateSpendStandardCurrencyPopup.h"

#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/idle/IdleEngine.h"

namespace currentGame {

void StateSpendStandardCurrencyPopup::pay() {
    IdleEngine& engine = *_player.strategicInfo->idleEngine;
    const bool canAfford = _amount < engine.get_money();
    if (canAfford) engine.set_money(engine.get_money() - _amount);
    settle(canAfford ? _onRewardGranted : _onRewardDeclined);
}

}  // namespace currentGame
