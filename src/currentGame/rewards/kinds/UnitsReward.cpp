/*
 * Draws the units when the reward is built and hands them over when it is applied. The constructor
 * fills `_units`, and the picture and `apply()` both read that list, so the player receives the
 * very units shown. The role also selects the texts.
 */
#include "currentGame/rewards/kinds/UnitsReward.h"

#include <fmt/core.h>

#include "currentGame/config/UnitsConfig.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/rewards/RewardPictures.h"
#include "varesk/utils/RandomHelper.h"

namespace currentGame {

namespace {

/// In the order of `UnitRole`.
constexpr struct {
    const char* story;
    const char* description;
} TEXTS[] = {
    {"A group of mercenaries\nis offering their services", "to recruit them for your army"},
    {"Let me lead your army to the victory!", "to join forces"},
    {"Mortal, I'm here to show you the power of the Gods...", "to fulfill the Gods will"},
    {"We managed to capture this creature!", "to add it to your army"},
};

}  // namespace

// The base gets a name made of the count, role and tier, not of the units drawn.
UnitsReward::UnitsReward(FactionMember& player, int count, UnitRole role, int tier, RewardCost cost)
    : Reward(fmt::format("unitsReward_x{}-{}-tier{}", count, toString(role), tier), player, cost), _role(role) {
    const auto candidates = UnitsConfig::get_instance().getUnitIdsFor(role, tier);
    // With no candidates `_units` stays empty, which makes `isValid()` false.
    if (candidates.empty()) return;
    // Each draw is independent, so the same id can come up more than once.
    for (int i = 0; i < count; ++i) _units.push_back(*varesk::RandomHelper::fromArray(candidates));
}

std::string UnitsReward::get_descriptionText() const {
    // A role without its own row in `TEXTS` would index past the end.
    return TEXTS[indexOf(_role)].description;
}

Reward::Picture UnitsReward::get_descriptionImage() const {
    return rewardPictures::units(_units, 0.6);
}

std::string UnitsReward::get_story() const {
    return TEXTS[indexOf(_role)].story;
}

void UnitsReward::apply() {
    for (const std::string& id : _units) _player.strategicInfo->idleEngine->forceProductCreation(id);
}

}  // namespace currentGame
