#pragma once

#include <cstdint>
#include <string>

#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"

/// The game model on the small tables of tests/fixtures/realm, without any screen.
///
/// In MAIN, player1 holds P1, cpu1 P2, cpu2 P3 and P4, and cpu2's ally cpu3 holds P5. P1, P2 and P3 border each
/// other; P4 and P5 hang off P3 in a row. In FROZEN, cpu1 holds both provinces.
namespace support {

/// What the boot screens do: reads the player record, stored or new, and the three global tables.
/// Call it again after `destroySingletons()` to restart the game.
void loadFixtureTables();
/// The same with the game's own tables; `enterFixtureRealm` then enters the real realms.
void loadShippedTables();

/// Ends the game without saving, moves the wall clock, and starts again in the stored realm.
void restartInFixtureRealm(std::int64_t millisecondsAway = 0);

/// What the realm-entry screen does: assembles the realm and sets its members up from the record. Loads the tables
/// first if that has not been done.
void enterFixtureRealm(const std::string& id = "MAIN");

/// Registers stick figures in every colour, with their health panels and combat effects, so that units can be skinned.
void loadFixtureFigures();

/// A member of the live realm, which must exist.
currentGame::FactionMember& member(const std::string& id);

}  // namespace support
