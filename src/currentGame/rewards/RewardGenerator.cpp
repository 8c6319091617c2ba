/*
 * Holds the table of random prizes and draws from it by weight. The constructor copies the type
 * and weight of each row into the bag with a count of zero, so the first draw fills it. getReward
 * draws a type, has buildReward turn the matching row into a priced reward, and draws again while
 * the result is not valid.
 */
#include "currentGame/rewards/RewardGenerator.h"

#include <algorithm>
#include <variant>

#include "DEF.h"
#include "currentGame/rewards/kinds/FoundPremiumCurrencyReward.h"
#include "currentGame/rewards/kinds/TimedGoldReward.h"
#include "currentGame/rewards/kinds/UnitsReward.h"
#include "platform/core/Random.h"

namespace currentGame {
namespace {

using enum RewardType;
using enum UnitRole;

struct Income {
    double seconds;
};

struct Diamonds {
    double amount;
};

struct Units {
    int count;
    UnitRole role;
    int tier;  ///< 1 is the best.
};

// The alternative held in `content` decides which Reward class buildReward makes.
struct Prize {
    RewardType type;
    int weight;
    std::variant<Income, Diamonds, Units> content;
};

// Weights are numbers of tickets. A full bag holds 3673, of which TIMED_15_MIN has 1296, about 35
// percent. Each RewardType needs a row here, because buildReward dereferences its search result
// without a check.
constexpr Prize PRIZES[] = {
    {TIMED_1_DAY, 6, Income{86400}},
    {TIMED_60_MIN, 36, Income{3600}},
    {TIMED_30_MIN, 216, Income{1800}},
    {TIMED_15_MIN, 1296, Income{900}},
    {DIAMOND_20, 3, Diamonds{40}},
    {DIAMOND_10, 6, Diamonds{30}},
    {DIAMOND_6, 36, Diamonds{20}},
    {DIAMOND_1, 216, Diamonds{4}},
    {UNITS_2_TIER_1, 1, Units{1, INFANTRY, 1}},
    {UNITS_2_TIER_2, 6, Units{1, INFANTRY, 2}},
    {UNITS_3_TIER_3, 36, Units{2, INFANTRY, 3}},
    {UNITS_3_TIER_4, 216, Units{2, INFANTRY, 4}},
    {UNITS_3_TIER_5, 1296, Units{2, INFANTRY, 5}},
    {UNITS_5_TIER_5, 36, Units{5, INFANTRY, 5}},
    {HERO_1_TIER_1, 1, Units{1, HERO, 1}},
    {HERO_1_TIER_2, 3, Units{1, HERO, 2}},
    {HERO_1_TIER_3, 9, Units{1, HERO, 3}},
    {HERO_1_TIER_4, 27, Units{1, HERO, 4}},
    {HERO_1_TIER_5, 81, Units{1, HERO, 5}},
    {GOD_1_TIER_1, 1, Units{1, GOD, 1}},
    {GOD_1_TIER_2, 2, Units{1, GOD, 2}},
    {GOD_1_TIER_3, 4, Units{1, GOD, 3}},
    {GOD_1_TIER_4, 8, Units{1, GOD, 4}},
    {GOD_1_TIER_5, 16, Units{1, GOD, 5}},
    {MONSTER_1_TIER_1, 1, Units{1, MONSTER, 1}},
    {MONSTER_1_TIER_2, 3, Units{1, MONSTER, 2}},
    {MONSTER_1_TIER_3, 9, Units{1, MONSTER, 3}},
    {MONSTER_1_TIER_4, 21, Units{1, MONSTER, 4}},
    {MONSTER_1_TIER_5, 81, Units{1, MONSTER, 5}},
};

}  // namespace

RewardGenerator::RewardGenerator() {
    for (const Prize& prize : PRIZES) _possibleRewards.push_back({0, prize.weight, prize.type});
}

std::shared_ptr<Reward> RewardGenerator::getReward(FactionMember& player) {
    // This ends, because the bag holds diamonds and those are always valid.
    while (true) {
        // The ticket of a rejected reward is already spent, so repeated rejections thin out the
        // bag instead of leaving the odds as they were.
        auto reward = buildReward(generateRewardType(), player);
        if (reward->isValid()) return reward;
    }
}

RewardType RewardGenerator::generateRewardType() {
    if (getTotalCount() <= 0) refill();
    // With a full bag and a random value of 0.1, `drawn` is 367.3. The running sums go 6, 42, 258,
    // 1554, so the fourth row, TIMED_15_MIN, is picked.
    const double drawn = getTotalCount() * platform::random();
    int runningSum = 0;
    const auto row = std::ranges::find_if(_possibleRewards, [&](const PossibleReward& candidate) {
        runningSum += candidate.count;
        // A draw of exactly 0 would match a used-up first row if the count were not tested too.
        return candidate.count > 0 && runningSum >= drawn;
    });
    --row->count;
    return row->rewardType;
}

std::shared_ptr<Reward> RewardGenerator::buildReward(RewardType type, FactionMember& player) {
    // DIAMOND_1 costs nothing whatever the random value is.
    const bool isFree = platform::random() <= DEF::REWARDS_FREE_REWARD_PROBABILITY || type == DIAMOND_1;
    const RewardCost cost = isFree ? RewardCost::FREE : RewardCost::REWARDED_VIDEO;
    const auto& content = std::ranges::find(PRIZES, type, &Prize::type)->content;
    if (const auto* income = std::get_if<Income>(&content)) {
        return std::make_shared<TimedGoldReward>(player, income->seconds, cost);
    }
    if (const auto* diamonds = std::get_if<Diamonds>(&content)) {
        return std::make_shared<FoundPremiumCurrencyReward>(player, diamonds->amount, cost);
    }
    // Units is the last alternative left. A new one needs its own branch above, or std::get throws
    // std::bad_variant_access.
    const auto& units = std::get<Units>(content);
    return std::make_shared<UnitsReward>(player, units.count, units.role, units.tier, cost);
}

void RewardGenerator::refill() {
    for (PossibleReward& row : _possibleRewards) row.count = row.probability;
}

int RewardGenerator::getTotalCount() const {
    int total = 0;
    for (const PossibleReward& row : _possibleRewards) total += row.count;
    return total;
}

}  // namespace currentGame
