/*
 * Checks the battle arithmetic with tables of cases: the bonus for a level of organization with
 * its label, and the score of a simulated fight between two lines of units.
 */
#include "currentGame/utils/StrategicInfoUtils.h"

#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "support/game/FixtureRealm.h"

namespace currentGame {
namespace {

// The bonus moves in steps and not smoothly: 0.75 and 0.99 both give 0.25, and only a full 1 gives
// 0.5. Progress below zero is held at the lowest step. Quarters are exact in binary, so plain
// equality works.
TEST(BattleBonus, RisesByAQuarterAtEachMarkOfOrganization) {
    const struct {
        double progress, bonus;
        const char* text;
    } cases[] = {
        {-3, -0.5, "minus50"},  {0.24, -0.5, "minus50"}, {0.25, -0.25, "minus25"}, {0.5, 0, "zero"},
        {0.75, 0.25, "plus25"}, {0.99, 0.25, "plus25"},  {1, 0.5, "plus50"},
    };
    for (const auto& [progress, bonus, text] : cases) {
        EXPECT_EQ(StrategicInfoUtils::getBattleBonus(progress), bonus) << progress;
        EXPECT_EQ(StrategicInfoUtils::bonusToString(bonus), text);
    }
    EXPECT_EQ(StrategicInfoUtils::bonusToString(0.1), "");
}

TEST(SimulatedDuel, ScoresPairingsUntilALineIsUsedUp) {
    // The duel looks units up by id, so the tables must be there first.
    support::loadFixtureTables();
    const struct {
        const char* why;
        std::vector<std::string> attackers, defenders;
        double attackerBonus, defenderBonus;
        int score;
    } cases[] = {
        {"no attacker", {}, {"PEASANT"}, 0, 0, -1},
        {"no defender", {"KNIGHT"}, {}, 0, 0, -1},
        {"the reply counts double", {"SOLDIER"}, {"SOLDIER"}, 0, 0, -1},
        {"the attacker's bonus alone falls short", {"SOLDIER"}, {"SOLDIER"}, 0.5, 0, -1},
        {"both bonuses draw level", {"SOLDIER"}, {"SOLDIER"}, 0.5, -0.5, 0},
        {"a tie removes both", {"SCARECROW", "KNIGHT"}, {"SCARECROW", "PEASANT"}, 0, 0, 1},
        {"a winner fights on", {"KNIGHT"}, {"PEASANT", "SOLDIER", "PEASANT"}, 0, 0, 3},
        {"until it is beaten", {"PEASANT", "SOLDIER"}, {"SCARECROW", "KNIGHT", "PEASANT"}, 0, 0, -1},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(StrategicInfoUtils::simulateBattleBetween(row.attackers, row.defenders, row.attackerBonus,
                                                            row.defenderBonus),
                  row.score)
            << row.why;
    }
    // An unknown id is an error, not a lost fight.
    EXPECT_THROW(StrategicInfoUtils::simulateBattleBetween({"DRAGON"}, {"PEASANT"}, 0, 0), platform::Error);
}

}  // namespace
}  // namespace currentGame
