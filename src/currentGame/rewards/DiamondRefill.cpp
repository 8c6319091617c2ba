/*
 * Keeps the end of the diamond wait in the current game state and measures it against the wall
 * clock.
 */
#include "currentGame/rewards/DiamondRefill.h"

#include <algorithm>

#include "DEF.h"
#include "currentGame/gamestate/GameState.h"
#include "platform/core/Clock.h"

namespace currentGame {
namespace {

double now() {
    return static_cast<double>(platform::wallTime());
}

}  // namespace

void DiamondRefill::begin() {
    GameState::current().timeNextDiamondRefillAvailable = now() + DEF::DIAMONDS_PURCHASE_TIME_GAP;
}

double DiamondRefill::get_millisecondsLeft() {
    keepWithinWait();
    return GameState::current().timeNextDiamondRefillAvailable - now();
}

void DiamondRefill::keepWithinWait() {
    double& end = GameState::current().timeNextDiamondRefillAvailable;
    // Writes through the reference into the game state. With a wait of 30, a clock at 20 and an
    // end of 100, the end becomes 50; an end already past stays.
    end = std::min(end, now() + DEF::DIAMONDS_PURCHASE_TIME_GAP);
}

}  // namespace currentGame
