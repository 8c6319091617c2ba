#pragma once

namespace currentGame {

/// Tells the platform what the achievements are called: one for each realm, the hero's, and one for each unit. The
/// tables are read when the list is opened.
void installAchievementCatalogue();

}  // namespace currentGame
