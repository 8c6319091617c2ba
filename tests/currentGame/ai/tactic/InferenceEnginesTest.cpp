/*
 * Writes the rules out as text tables and compares them whole, so a changed answer shows beside
 * its neighbours. Lines and columns follow the declaration order of the enums, so adding or moving
 * an enumerator changes the expected text too.
 */
#include "currentGame/ai/tactic/InferenceEngines.h"

#include <gtest/gtest.h>

namespace currentGame::tactic {

namespace {

/// The answers of a rule in declaration order: a line for each first argument, and a dash where there is none.
template <class Row, class Column, class Answer>
std::string tabulate(Answer (*rule)(Row, Column)) {
    // The raw strings below start with a line break after their opening bracket, so the table does
    // too.
    std::string table = "\n";
    for (const Row row : allValues<Row>()) {
        table += toString(row) + ":";
        for (const Column column : allValues<Column>()) {
            // Deduction wraps a plain answer and takes an optional one as it is, so one template
            // serves both kinds of rule.
            const std::optional answer = rule(row, column);
            table += " " + (answer ? toString(*answer) : "-");
        }
        table += "\n";
    }
    return table;
}

TEST(TacticRules, DeploymentGoesByZoneAndCrowding) {
    EXPECT_EQ(tabulate(DeployInferenceEngine::processRule), R"(
CITY: HIGH HIGH NORMAL NONE
CITY_BORDER: HIGH NORMAL LOW NONE
BORDER: NORMAL LOW LOW NONE
)");
}

TEST(TacticRules, DyingUnitsTakeCareAndOnlyInfantryHasAllRules) {
    // One line is the whole table, as the first argument of this rule has INFANTRY as its sole
    // value.
    EXPECT_EQ(tabulate(MovementInferenceEngine::processRule), "\nINFANTRY: CAPTURE CAPTURE RETREAT\n");
    EXPECT_EQ(tabulate(AttackInferenceEngine::processRule), R"(
INFANTRY: NORMAL NORMAL SAFE
HERO: - - -
GOD: - - -
MONSTER: - - -
)");
    EXPECT_EQ(tabulate(ObjectivesInferenceEngine::processRule), R"(
INFANTRY: CAPTURE_NEAREST CAPTURE_NEAREST CAPTURE_NEAREST CAPTURE_NEAREST
HERO: - - - -
GOD: - - - -
MONSTER: - - - -
)");
}

TEST(TacticRules, EventsGoByStanceAndStanding) {
    // NONE is an answer here, unlike the dash of a missing rule.
    EXPECT_EQ(tabulate(AITacticEventInferenceEngine::processRule), R"(
EVENT_OCCURED: NONE NONE NONE NONE
ATTACKING: CHANCE_NEIGHBOUR_ATTACK CHANCE_REINFORCEMENTS NONE NONE
DEFENDING: CHANCE_NEIGHBOUR_ATTACK CHANCE_REINFORCEMENTS NONE NONE
)");
    // Differs from the computer's table in two cells: the last of ATTACKING and the second of
    // DEFENDING.
    EXPECT_EQ(tabulate(PlayerTacticEventInferenceEngine::processRule), R"(
EVENT_OCCURED: NONE NONE NONE NONE
ATTACKING: CHANCE_NEIGHBOUR_ATTACK CHANCE_REINFORCEMENTS NONE CHANCE_NEIGHBOUR_ATTACK
DEFENDING: CHANCE_NEIGHBOUR_ATTACK CHANCE_REBELS_OR_REINFORCEMENTS NONE NONE
)");
}

}  // namespace

}  // namespace currentGame::tactic
