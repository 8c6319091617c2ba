#pragma once

#include <memory>
#include <vector>

#include "currentGame/rewards/RewardType.h"

namespace currentGame {

class FactionMember;
class Reward;

/// Draws random rewards from a weighted bag, without putting back. An empty bag is refilled.
class RewardGenerator {
public:
    RewardGenerator();

    /// Draws until a reward comes up that is worth something to the member.
    std::shared_ptr<Reward> getReward(FactionMember& player);
    RewardType generateRewardType();
    /// Also draws the price: nearly always a video.
    static std::shared_ptr<Reward> buildReward(RewardType type, FactionMember& player);

    void refill();
    int getTotalCount() const;

private:
    struct PossibleReward {
        int count;        ///< Left in the bag.
        int probability;  ///< In a full bag.
        RewardType rewardType;
    };

    std::vector<PossibleReward> _possibleRewards;
};

}  // namespace currentGame
