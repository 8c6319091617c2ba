#pragma once

#include <string>

#include "currentGame/types/EnumTags.h"

namespace currentGame {

enum class AIIdleUpgradeType { INFRASTRUCTURE, FACTORY, UNIT };

constexpr auto tagsOf(AIIdleUpgradeType) {
    return tags("INFRASTRUCTURE", "FACTORY", "UNIT");
}

/// One purchase that a computer member considers: a building level or a unit.
struct IdleUpgradePlan {
    std::string id;
    AIIdleUpgradeType type;
    double cost;    ///< The price when the plan was made.
    double rating;  ///< Lower is better.
};

}  // namespace currentGame
