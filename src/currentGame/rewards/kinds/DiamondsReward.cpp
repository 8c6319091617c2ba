/*
 * Shows, announces and credits an amount of diamonds. Derived classes supply the story and call
 * credit() from their apply().
 */
#include "currentGame/rewards/kinds/DiamondsReward.h"

#include <fmt/core.h>

#include "currentGame/gamestate/GameState.h"
#include "currentGame/rewards/RewardPictures.h"
#include "platform/core/Numbers.h"
#include "varesk/facades/AnalyticsFacade.h"

namespace currentGame {

// The amount is part of the id, so 40 diamonds give "premiumCurrencyReward-40".
DiamondsReward::DiamondsReward(FactionMember& player, double amount, RewardCost cost)
    : Reward(fmt::format("premiumCurrencyReward-{}", platform::toInt(amount)), player, cost), _amount(amount) {}

Reward::Picture DiamondsReward::get_descriptionImage() const {
    return rewardPictures::diamonds(_amount);
}

std::string DiamondsReward::get_consumedText() const {
    return fmt::format("Gained {} Blue Diamonds!", platform::toInt(_amount));
}

// Changes the game state in memory only; the payment callback saves after consume(). The report
// gets a whole number and the source followed by the cost type.
void DiamondsReward::credit(const std::string& source) const {
    GameState::current().premiumCoins += _amount;
    varesk::AnalyticsFacade::get_instance().trackCurrencyChange(platform::toInt(_amount),
                                                                source + " " + toString(get_cost().type));
}

}  // namespace currentGame
