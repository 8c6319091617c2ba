/*
 * Prices a span of seconds in gold at the member's net income, and draws a story to go with it.
 */
#include "currentGame/rewards/kinds/TimedGoldReward.h"

#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/idle/IdleEngine.h"
#include "varesk/utils/RandomHelper.h"

namespace currentGame {

// The rate is read once, here: at 50 a second, 600 seconds give 30000, whatever the income does
// later.
TimedGoldReward::TimedGoldReward(FactionMember& player, double seconds, RewardCost cost)
    : GoldReward("timedGoldReward", player, player.strategicInfo->idleEngine->globalNetIncomeRate * seconds, cost) {}

std::string TimedGoldReward::get_story() const {
    static constexpr const char* STORIES[] = {
        "We found a buried treasure!",
        "We captured an enemy Prince\nthat was carrying a great treasure!",
        "Our spies managed to\nsteal gold from our enemies!",
        "We made a game called\nBouncewing, it went viral and\nis generating tons of gold! :)",
    };
    // Drawn anew on each call, so two calls may return different stories.
    return *varesk::RandomHelper::fromIterable(STORIES);
}

}  // namespace currentGame
