#pragma once

// The steps of start-up loading. Each stands alone, so that a single screen can be run with just what it needs.

namespace currentGame {

/// Has the large pictures that every game shows made ready in the background.
void preloadPictures();

void registerUiAnimations();
void registerMapAnimations();
/// The figures' skeleton, and their atlas under each member colour.
void registerUnitAnimations();
/// The realms, the units and the idle resources.
void loadGlobalTables();

}  // namespace currentGame
