/*
 * Wraps the "RewardIconMc" symbol as a playing, clickable sprite that carries its reward.
 */
#include "currentGame/rewards/RewardIcon.h"

#include "platform/assets/Symbols.h"
#include "platform/display/MovieClip.h"

namespace currentGame {

RewardIcon::RewardIcon(std::shared_ptr<Reward> reward) : _reward(std::move(reward)) {
    const auto symbol = platform::Symbols::create("RewardIconMc");
    addChild(symbol);
    symbol->play();
    // Clicks then target the icon itself, not the symbol inside it.
    set_mouseChildren(false);
    set_buttonMode(true);
}

}  // namespace currentGame
