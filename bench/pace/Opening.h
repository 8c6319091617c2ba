#pragma once

#include "currentGame/settings/DifficultyMode.h"

namespace pace {

/// How the tutorial goes for a player who does just what it says.
struct Opening {
    /// Real seconds spent saving up for one of its purchases.
    double longestWait = 0;
    /// The share of its duels that is won.
    double odds = 0;
};

/// `readingTime` is the real seconds that pass between the last purchase and the duel.
Opening playOpening(currentGame::DifficultyMode difficulty, double readingTime);

}  // namespace pace
