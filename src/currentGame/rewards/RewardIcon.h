#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace currentGame {

class Reward;

/// The treasure chest that stands for a random reward on the map: 56 pixels across, centred on its origin.
class RewardIcon : public platform::Sprite {
public:
    explicit RewardIcon(std::shared_ptr<Reward> reward);

    const std::shared_ptr<Reward>& get_reward() const { return _reward; }

private:
    std::shared_ptr<Reward> _reward;
};

}  // namespace currentGame
