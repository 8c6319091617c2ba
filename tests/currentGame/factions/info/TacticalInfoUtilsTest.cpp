/*
 * Tests how a battle judges a member's standing and how armies are brought into it. Both tests use
 * the fixture from BattleTest.h, which supplies the sides and the turn counter.
 */
#include "currentGame/factions/info/utils/TacticalInfoUtils.h"

#include "currentGame/idle/IdleEngine.h"
#include "currentGame/turns/BattleTest.h"

namespace currentGame {

namespace {

using BattleStanding = BattleTest;

TEST_F(BattleStanding, IsTheCommonestAgainstTheEnemiesAndTheWorseOfEquals) {
    using enum MissionStatus;
    // A gap above 0.7 decides each pairing: 1.5 against 0.7 is a lead, 1.5 against 0.8 a draw. The
    // commonest result wins and ties go to the worse, so one lead and one loss make LOSING. With
    // only an ally there is nothing to count, which also ends as LOSING, while a member without an
    // entry gets DRAW.
    const struct {
        const char* why;
        TacticalInfoUtils::Efficiencies efficiencies;
        MissionStatus expected;
    } cases[] = {
        {"far ahead", {{"player1", 1.5}, {"cpu1", 0.7}}, WINNING},
        {"ahead by no more than 0.7", {{"player1", 1.5}, {"cpu1", 0.8}}, DRAW},
        {"behind by no more than 0.7", {{"player1", 0.8}, {"cpu1", 1.5}}, DRAW},
        {"one each way", {{"player1", 1}, {"cpu1", 0}, {"cpu2", 2}}, LOSING},
        {"a draw and a lead", {{"player1", 1}, {"cpu1", 0}, {"cpu2", 1}}, DRAW},
        {"two against one", {{"player1", 1}, {"cpu1", 0}, {"cpu2", 0}, {"cpu3", 2}}, WINNING},
        {"only an ally", {{"player1", 1}, {"squire", 0}}, LOSING},
        {"not taking part", {{"cpu1", 2}}, DRAW},
    };
    for (const auto& row : cases) {
        // Up to turn 3 the figures are ignored; turn 4 is the first that judges them.
        turns().set_currentTurn(3);
        EXPECT_EQ(TacticalInfoUtils::getMissionStatus("player1", row.efficiencies), STARTING) << row.why;
        turns().set_currentTurn(4);
        EXPECT_EQ(TacticalInfoUtils::getMissionStatus("player1", row.efficiencies), row.expected) << row.why;
    }
}

TEST_F(BattleStanding, AMemberDeploysItsArmyAndTheRebelsAreGivenOne) {
    using Counts = std::map<std::string, int>;
    // The 9 mortars are replaced by the army's 1, while the knights, which the army lacks, stay.
    side("player1").deployableUnits = {{"MORTAR", 9}, {"KNIGHT", 2}};
    TacticalInfoUtils::initializeDeployableUnits(support::member("player1"));
    EXPECT_EQ(side("player1").deployableUnits, (Counts{{"INFANTRY", 4}, {"MORTAR", 1}, {"KNIGHT", 2}}));

    IdleEngine& engine = *support::member("rebels").strategicInfo->idleEngine;
    // Raised first, so that the closing check shows that the call has put the factory back to 0.
    engine.upgradeFactory("BARRACKS", true);
    TacticalInfoUtils::initializeDeployableUnits(support::member("rebels"));
    EXPECT_EQ(side("rebels").deployableUnits, (Counts{{"INFANTRY", 11}, {"MORTAR", 3}}));
    EXPECT_EQ(engine.getFactoryStatus("BARRACKS")->owned, 0);
}

}  // namespace

}  // namespace currentGame
