#pragma once

#include <map>
#include <string>

#include "pace/GameOptions.h"
#include "pace/RealmRecord.h"

namespace pace {

/// Forgets the running game and starts a new one in the first realm, on a fresh virtual clock.
void startNewGame(currentGame::DifficultyMode difficulty, int seed);

/// Plays a new game through the realms and gives their records by id. It ends at a realm that is not won in time.
std::map<std::string, RealmRecord> playGame(const GameOptions& options);

/// In the order of play, each with the realm from which it is invaded.
inline constexpr struct {
    const char *id, *from;
} ROUTE[] = {{"MAIN", nullptr}, {"GREEK", "MAIN"}, {"FROZEN", "MAIN"}, {"ASGARD", "FROZEN"}};

}  // namespace pace
