#pragma once

#include <string>
#include <vector>

#include "currentGame/rewards/Reward.h"

/// What a payment pop-up shows of a price or a reward.
namespace currentGame::rewardPictures {

Reward::Picture diamonds(double amount);
Reward::Picture gold(const std::string& amount);
Reward::Picture words(const std::string& text);
/// The figures side by side, standing on one line.
Reward::Picture units(const std::vector<std::string>& ids, double scale);

}  // namespace currentGame::rewardPictures
