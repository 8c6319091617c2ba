/*
 * Checks that active power-ups of one type add their strengths, and that a timed one stops
 * counting when its time is up, even before update() releases it.
 */
#include "currentGame/powerups/PowerUpManager.h"

#include <gtest/gtest.h>

#include "support/VirtualTime.h"

namespace currentGame {
namespace {

TEST(PowerUpManager, AddsUpWhatIsInForceAndDropsWhatRanOut) {
    using enum PowerUpType;
    auto& manager = PowerUpManager::get_instance();
    const auto timed = std::make_shared<PowerUp>(POWERUP_ATTACK, 10, 0.5);
    manager.add(timed);
    manager.add(std::make_shared<PowerUp>(POWERUP_ATTACK, 1, 0.25));  // Never consumed, so it never ends.

    timed->consume();
    passSeconds(9);
    timed->consume();  // No fresh countdown.
    manager.update();
    EXPECT_EQ(manager.getActiveStrength(POWERUP_ATTACK), 0.75);
    EXPECT_EQ(manager.getActiveStrength(POWERUP_DEFENSE), 0);

    passSeconds(1);
    // Since the first consume() 9 + 1 = 10 seconds have passed, so 0.5 drops out of 0.75.
    EXPECT_EQ(manager.getActiveStrength(POWERUP_ATTACK), 0.25);
    manager.update();
    // Only the test's own pointer is left, so the manager has let go.
    EXPECT_EQ(timed.use_count(), 1);
    EXPECT_FALSE(timed->isActive());
}

}  // namespace
}  // namespace currentGame
