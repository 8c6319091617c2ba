/*
 * Checks how a computer's unit picks its objective, the cell it moves to and the target it
 * attacks. Helpers build a new UnitBehaviour for each question, so what lasts from one to the next
 * lies on the board and the unit: positions, health, owners and the stored objective. Choices are
 * tested through the behaviour, and single strategies are also called directly where their scores
 * matter.
 */
#include "currentGame/ai/tactic/UnitBehaviour.h"

#include "currentGame/ai/tactic/attack/AttackStrategies.h"
#include "currentGame/ai/tactic/movement/MovementStrategies.h"
#include "currentGame/ai/tactic/objectives/ObjectivesStrategies.h"
#include "currentGame/turns/BattleTest.h"

namespace currentGame::tactic {

namespace {

class UnitAI : public BattleTest {
protected:
    UnitBehaviour behaviourOf(Unit& unit) { return {unit.shared(), *level, MissionStatus::STARTING}; }
    Place destinationOf(Unit& unit) {
        UnitBehaviour behaviour = behaviourOf(unit);
        // Leaves its result on the unit, where the choice of a cell finds it. Without this call
        // the move would follow an objective from before the test changed the board.
        behaviour.recalculateObjective();
        return placeOf(&behaviour.chooseMovementPosition());
    }
    Unit* targetOf(Unit& attacker) {
        // All units open their attack, not just the attacker, because the choice also depends on
        // who could strike back. Doing it on each call takes in units that have moved since the
        // last one.
        for (const auto& unit : factions().get_allUnits()) unit->startAttack(level->getAttackRange(*unit));
        return behaviourOf(attacker).chooseTarget();
    }
};

TEST_F(UnitAI, HealthFallsIntoThreeBands) {
    using enum UnitHealthStatus;
    // Both limits belong to the lower band: 3 is still DYING and 6.5 still WOUNDED. A value above
    // 10 fits no band and comes out as DYING, not as HEALTHY.
    for (const auto& [health, band] : {std::pair{0.0, DYING},
                                       {3, DYING},
                                       {3.01, WOUNDED},
                                       {6.5, WOUNDED},
                                       {6.51, HEALTHY},
                                       {10, HEALTHY},
                                       {11, DYING}}) {
        EXPECT_EQ(UnitBehaviour::getHealthStatus(health), band) << health;
    }
}

TEST_F(UnitAI, AUnitStepsNextToABuildingEntersItAndGoesHomeWhenDying) {
    loadField({{"ELF ARCHER", "cpu1", 3, 3}},
              {{"City", "cpu1", 1, 3, named("Home")}, {"City", "player1", 7, 3, named("Mill")}});
    Unit& archer = unitAt(3, 3);
    EXPECT_EQ(distance(at(destinationOf(archer).first, destinationOf(archer).second), at(7, 3)), 1);
    archer.set_positionNode(&at(6, 3));
    EXPECT_EQ(destinationOf(archer), Place(7, 3));

    // With 3 the archer is just DYING. The mill turns into its owner's as well, so nothing is left
    // to capture; the archer goes home from (2, 3) and stays there once it has arrived.
    setHealth(archer, 3);
    at(7, 3).building->set_owner("cpu1");
    for (const int column : {2, 1}) {
        archer.set_positionNode(&at(column, 3));
        EXPECT_EQ(destinationOf(archer), Place(1, 3)) << column;
    }
}

TEST_F(UnitAI, WithNothingToCaptureItSeeksCover) {
    load(Sketch{.rows = {"....", ".f.m", "...."}, .units = {{"ELF ARCHER", "cpu1", 0, 1}}});
    Unit& archer = unitAt(0, 1);
    // Stands between the f cell and the m cell, one step from either, and must prefer m. With no
    // building on the board the objective stays null.
    archer.set_positionNode(&at(2, 1));
    EXPECT_EQ(destinationOf(archer), Place(3, 1));
    EXPECT_EQ(archer.get_iaObjective(), nullptr);
}

TEST_F(UnitAI, ItsObjectiveIsTheFirstOfTheNearestForeignBuildings) {
    // Seen from (4, 3), Allied and Later are both two cells away, and Allied wins because it is
    // listed first. Own is nearer but not foreign, while an ally's building is. The knight at (7,
    // 3) gets the same building, but to defend and not to capture.
    loadField({{"SOLDIER", "cpu2", 4, 3}, {"KNIGHT", "cpu2", 7, 3}}, {{"City", "cpu2", 4, 2, named("Own")},
                                                                      {"City", "nobody", 0, 3, named("Far")},
                                                                      {"City", "cpu3", 6, 3, named("Allied")},
                                                                      {"City", "cpu1", 2, 3, named("Later")}});
    for (const auto& [column, text] : {std::pair{4, "Capture Allied in less than 1000 turns."},
                                       {7, "Defend Allied and prevent it from being captured for 1000 turns."}}) {
        behaviourOf(unitAt(column, 3)).recalculateObjective();
        EXPECT_EQ(unitAt(column, 3).get_iaObjective()->toString(), text);
    }
}

TEST_F(UnitAI, OtherObjectiveStrategiesPickUnits) {
    loadField({{"KNIGHT", "cpu1", 0, 0},
               {"SOLDIER", "cpu1", 1, 0, named("Hale")},
               {"SOLDIER", "cpu1", 2, 0, named("Hurt")},
               {"KNIGHT", "cpu2", 3, 0, named("Hard")},
               {"PEASANT", "cpu2", 4, 0, named("Soft")}});
    setHealth(unitAt(2, 0), 4);
    for (const auto& [strategy, text] : {std::pair{&ObjectivesStrategies::destroyWeaker, "Destroy Soft"},
                                         {&ObjectivesStrategies::protectWeaker, "Defend Hurt"},
                                         {&ObjectivesStrategies::protectStronger, "Defend Hale"}}) {
        // A new behaviour for each row holds one strategy, so the answer is that strategy's alone.
        ObjectivesBehaviour behaviour(unitAt(0, 0));
        behaviour.addStrategy(strategy);
        EXPECT_THAT(behaviour.recalculateObjective()->toString(), testing::StartsWith(text));
    }
}

TEST_F(UnitAI, ItPrefersObjectivesTheHurtAndTheExposedAndWhenDyingThoseWhoCannotAnswer) {
    load(Sketch{
        .rows = {"......", ".f....", "......"},
        .units = {{"WIZARD", "cpu1", 2, 1}, {"SOLDIER", "cpu2", 1, 1, named("Covered")}, {"SOLDIER", "cpu2", 3, 1}}});
    Unit &wizard = unitAt(2, 1), &covered = unitAt(1, 1), &exposed = unitAt(3, 1);
    EXPECT_EQ(targetOf(wizard), &exposed);
    // A health of 7 still lies in the HEALTHY band, yet it is enough to outweigh the cover of the
    // f cell.
    setHealth(covered, 7);
    EXPECT_EQ(targetOf(wizard), &covered);

    setHealth(exposed, 1);
    side("cpu1").addObjective(objective("destroy->Covered"));
    EXPECT_EQ(targetOf(wizard), &exposed) << "its owner's objectives count only for a unit that has one";
    // This objective says nothing about Covered. Merely having one makes the wizard heed its
    // owner's objectives, and then Covered goes before a target with 1 health left.
    wizard.set_iaObjective(objective("defend->cpu1"));
    EXPECT_EQ(targetOf(wizard), &covered);

    // Now DYING, the wizard attacks nobody who can strike back, and both soldiers stand next to
    // it. At (4, 1) the exposed one is two cells away, still within the wizard's reach but no
    // longer able to answer.
    setHealth(wizard, 3);
    EXPECT_EQ(targetOf(wizard), nullptr);
    exposed.set_positionNode(&at(4, 1));
    EXPECT_EQ(targetOf(wizard), &exposed);
}

TEST_F(UnitAI, ItRatesATargetsKindByTheWeaknessLists) {
    loadField({{"KNIGHT", "cpu1", 0, 0},
               {"PEASANT", "cpu1", 1, 0},
               {"INFANTRY", "cpu1", 2, 0},
               {"ELF ARCHER", "cpu1", 3, 0}});
    const Unit &knight = unitAt(0, 0), &peasant = unitAt(1, 0), &infantry = unitAt(2, 0), &archer = unitAt(3, 0);
    // The rating is graded and has a direction: the knight gets 1 against the peasant, the peasant
    // 0 against the knight. All four units have one owner, so only their kinds matter.
    EXPECT_EQ(AttackStrategies::weakerAgainstMe(knight, &peasant), 1);
    EXPECT_EQ(AttackStrategies::weakerAgainstMe(infantry, &archer), 0.7);
    EXPECT_EQ(AttackStrategies::weakerAgainstMe(peasant, &knight), 0);
}

TEST_F(UnitAI, TheCatalogueJudgesACellByFriendsAndFoesAroundIt) {
    loadField(
        {{"SOLDIER", "cpu2", 3, 3}, {"SOLDIER", "cpu3", 4, 2}, {"SOLDIER", "cpu1", 5, 3}, {"MORTAR", "cpu1", 7, 3}});
    enlist({"cpu1", "cpu2"});
    using namespace MovementStrategies;
    // One friend among six neighbours gives 1/6 at both cells; at (4, 3) the unit's own place next
    // door is not counted. Beside the enemy there is one target, worth 0.1, and two attackers, the
    // soldier and the mortar, at -0.1 each.
    const struct {
        const char* name;
        MovementBehaviour::Strategy strategy;
        double atHome, besideTheEnemy;
    } cases[] = {
        {"moreFriends", moreFriends, 1.0 / 6, 1.0 / 6}, {"canAttackMoreEnemies", canAttackMoreEnemies, 0, 1.0 / 6},
        {"targetInSight", targetInSight, 0, 0},         {"maximizeTargets", maximizeTargets, 0, 0.1},
        {"noOneCanAttackMe", noOneCanAttackMe, 1, 0},   {"minimizeAttackers", minimizeAttackers, 0, -0.2},
    };
    Unit& unit = unitAt(3, 3);
    for (const auto& row : cases) {
        EXPECT_DOUBLE_EQ(row.strategy(unit, *level, at(3, 3)), row.atHome) << row.name;
        EXPECT_DOUBLE_EQ(row.strategy(unit, *level, at(4, 3)), row.besideTheEnemy) << row.name;
    }
    unit.set_positionNode(&at(4, 3));
    // The same cell scored 0 while the unit stood at (3, 3), so this strategy goes by where the
    // unit is and not just by the cell asked about.
    EXPECT_EQ(targetInSight(unit, *level, at(4, 3)), 1);

    // Has no neighbours, so a share of them would be 0 / 0; the strategies must answer 0 instead.
    graph::Center island;
    EXPECT_EQ(moreFriends(unit, *level, island), 0);
    EXPECT_EQ(canAttackMoreEnemies(unit, *level, island), 0);
}

}  // namespace

}  // namespace currentGame::tactic
