/*
 * Moves a member's action timer to a set progress, forward as a boost or back as sabotage. The
 * type selects a row of GOALS, which drives the texts, the price and the effect. The price is
 * fixed at construction, while canConsume() measures the distance again.
 */
#include "currentGame/rewards/kinds/ModifyTimerReward.h"

#include <algorithm>

#include <fmt/core.h>

#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/rewards/RewardPictures.h"

namespace currentGame {

namespace {

/// In the order of `ModifyTimerRewardType`.
constexpr struct Goal {
    bool isSabotage;
    double progress;
    // The progress less one half, as a percentage: 0.75 reads "+25%" and 0 reads "-50%". The two
    // must be changed together.
    const char* bonus;
} GOALS[] = {
    {false, 0.25, "-25%"}, {false, 0.5, "0%"}, {false, 0.75, "+25%"}, {false, 1, "+50%"},
    {true, 0.75, "+25%"},  {true, 0.5, "0%"},  {true, 0.25, "-25%"},  {true, 0, "-50%"},
};

const Goal& goalOf(ModifyTimerRewardType type) {
    return GOALS[indexOf(type)];
}

double secondsToMove(const Goal& goal, FactionMember& member) {
    const auto& timer = member.strategicInfo->get_actionTimer();
    const double forward = (goal.progress - timer.get_progress()) * timer.get_totalSeconds();
    return std::max(0.0, goal.isSabotage ? -forward : forward);
}

}  // namespace

ModifyTimerReward::ModifyTimerReward(ModifyTimerRewardType type, FactionMember& player)
    : Reward("modifyTimer-" + toString(type), player,
             RewardCost::rewardCostFromTime(secondsToMove(goalOf(type), player), false)),
      _type(type) {}

std::string ModifyTimerReward::get_descriptionText() const {
    const Goal& goal = goalOf(_type);
    return fmt::format("To {} army organization to {}", goal.isSabotage ? "reduce enemy" : "raise your", goal.bonus);
}

Reward::Picture ModifyTimerReward::get_descriptionImage() const {
    const Goal& goal = goalOf(_type);
    const std::string deed =
        goal.isSabotage ? "Sabotage enemy army\norganization to " : "Instantly organize your army at ";
    return rewardPictures::words(deed + goal.bonus);
}

std::string ModifyTimerReward::get_consumedText() const {
    return goalOf(_type).isSabotage ? "Sabotage completed!" : "Organization boost completed!";
}

bool ModifyTimerReward::canConsume() const {
    // The timer may have passed the goal since the reward was built, and applying it then would
    // move the timer the wrong way.
    return Reward::canConsume() && secondsToMove(goalOf(_type), _player) > 0;
}

void ModifyTimerReward::apply() {
    auto& timer = _player.strategicInfo->get_actionTimer();
    if (_type == ModifyTimerRewardType::SPEED_UP_LEVEL_MAX) {
        // The top level finishes the timer outright instead of setting its progress from the
        // table.
        timer.finishNow();
    } else {
        timer.set_progress(goalOf(_type).progress);
    }
}

}  // namespace currentGame
