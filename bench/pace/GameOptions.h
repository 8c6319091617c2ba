#pragma once

#include <string>

#include "currentGame/settings/DifficultyMode.h"

namespace pace {

struct GameOptions {
    currentGame::DifficultyMode difficulty = currentGame::DifficultyMode::DIFFICULT_NORMAL;
    int seed = 1;
    /// Play 15 minutes every 4 hours, instead of leaving the game open.
    bool visits = false;
    /// Attack only when fully organized.
    bool patient = false;
    /// Print every duel and every new kind of building or unit.
    bool diary = false;
    std::string lastRealm;
};

}  // namespace pace
