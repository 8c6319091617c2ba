#pragma once

#include <cstdint>
#include <optional>

#include "currentGame/rewards/Reward.h"

namespace currentGame {

class IdleEngine;
struct IdleProductionSpot;

/// Finishes the training of the unit that was at the head of the queue when the reward was built. Once that unit
/// has left the queue, the reward can do nothing: it never finishes the unit behind it.
class FastBuildUnitReward : public Reward {
public:
    FastBuildUnitReward(FactionMember& player, RewardCost cost);

    std::string get_descriptionText() const override { return "to finish the timer right now"; }
    Picture get_descriptionImage() const override;
    std::string get_consumedText() const override { return "Timer complete!"; }
    bool canConsume() const override;

private:
    std::string get_story() const override { return "We should attack right now!"; }
    void apply() override;
    /// The offered slot while its unit is still in training; null once it has gone.
    IdleProductionSpot* offeredSpot() const;

    IdleEngine& _engine;
    std::string _unitId;
    /// The queue's head turn when the reward was built; none when no unit was in training.
    std::optional<std::uint64_t> _headTurn;
};

}  // namespace currentGame
