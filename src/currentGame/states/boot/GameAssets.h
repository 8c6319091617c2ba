#pragma once

// The steps of start-up loading. Each stands alone, so that a single screen can be run with just what it needs.

namespace currentGame {

void registerUiAnimations();
void registerMapAnimations();
/// The figures' skeleton, and their atlas under each member colour.
void registerUnitAnimations();
/// The realms, the units and the idle resources.
void loadGlobalTables();

}  // namespace currentGame
