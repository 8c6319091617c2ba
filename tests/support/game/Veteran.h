#pragma once

#include <cstdint>
#include <string>

#include "support/game/Player.h"

namespace currentGame {
class IdleEngine;
}

namespace support {

/// A player late in the game: all four realms open and nearly conquered, every building high, every unit in the army.
class Veteran : public Player {
public:
    /// What a long game could pile up.
    struct Census {
        std::int64_t heapBytes, listeners, tweens, tasks, clockMembers;
    };

    /// Gives an economy of the loaded realm high buildings, much money and one of every unit.
    static void buildUp(currentGame::IdleEngine& engine);
    /// Stores such a game, with the player in the first realm. The game must not be running.
    static void saveLateGame();
    /// Starts the stored game and waits for the map.
    void resume();
    /// From the map through a gateway to the other realm's map.
    void travelTo(const std::string& realmId);
    /// From the map through the economy's four tabs and back.
    void visitEconomy();
    /// From the map to the preparation of a duel of full lines that the player will win. It can be repeated for ever.
    void provokeDuel();
    /// A visit to the economy and a duel, from the map back to the map.
    void playRound();

    Census takeCensus();
};

}  // namespace support
