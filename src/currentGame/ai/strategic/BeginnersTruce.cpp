/*
 * Decides from the realm, the difficulty and the player's provinces whether computer members may
 * attack. Outside the tutorial realm they always may.
 */
#include "currentGame/ai/strategic/BeginnersTruce.h"

#include <algorithm>

#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/scenarios/Scenario.h"

namespace currentGame {
namespace {

using Zone = std::initializer_list<const char*>;

/// Whether the player owns at least one province of every zone.
bool playerOwnsZones(const StrategicInfo& player, std::initializer_list<Zone> zones) {
    const auto isOwned = [&player](const char* id) { return player.ownsProvince(id); };
    // The provinces within a zone are alternatives, while the zones are all required.
    return std::ranges::all_of(zones, [&](Zone zone) { return std::ranges::any_of(zone, isOwned); });
}

}  // namespace

bool computerMayAttack(const StrategicInfo& player) {
    const GameState& record = GameState::current();
    if (record.get_currentScenario() != Scenario::TUTORIAL) return true;
    switch (record.get_settings().difficulty) {
        case DifficultyMode::DIFFICULT_EASY: return false;
        case DifficultyMode::DIFFICULT_NORMAL:
            // P1, P2, P5 and P7 are required, with one of P6 and P4 and one of P8, P9 and P10.
            // Owning P1, P2, P5, P4, P9 and P7 is enough; without P7 it is not.
            return playerOwnsZones(player, {{"P1"}, {"P2"}, {"P5"}, {"P6", "P4"}, {"P8", "P9", "P10"}, {"P7"}});
        case DifficultyMode::DIFFICULT_HARD: return playerOwnsZones(player, {{"P1"}, {"P2"}, {"P5"}});
        case DifficultyMode::DIFFICULT_IRONMAN: break;
    }
    return true;
}

}  // namespace currentGame
