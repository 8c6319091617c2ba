/*
 * Plays the rules of a turn on three loose cells, without loading a map. place and build put units
 * and buildings on a cell and into the shared FactionsManager; the tests then move, strike,
 * capture or destroy and read the results from the pieces, from each member's TacticalInfo and
 * from events. Units are created without a skin, so blows land at once.
 */
#include <gmock/gmock.h>

#include "currentGame/ai/tactic/AIDirector.h"
#include "currentGame/events/FactionEvent.h"
#include "currentGame/events/FactionMemberEvent.h"
#include "currentGame/events/SfxEvent.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/TacticalInfo.h"
#include "currentGame/mapElements/buildings/Building.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "currentGame/ui/UIDirectorManager.h"
#include "graph/Center.h"
#include "support/game/FixtureRealm.h"

namespace currentGame {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UnitTurn : public testing::Test {
protected:
    UnitTurn() {
        support::enterFixtureRealm();
        support::loadFixtureFigures();
    }

    static FactionsManager& factions() { return FactionsManager::get_instance(); }
    static TacticalInfo& side(const std::string& id) { return *support::member(id).tacticalInfo; }

    // Owner and cell are set before the unit is added, so the manager receives it complete. With
    // deploy set, the unit is also paid for from its owner's points and stock. The reference stays
    // usable only while something else keeps the unit, since the local pointer ends here.
    Unit& place(const std::string& id, const std::string& owner, int cell, bool deploy = false) {
        const auto unit = UnitFactory::get_instance().createUnitById(id);
        unit->set_owner(owner);
        unit->set_positionNode(&cells.at(cell));
        factions().addUnit(unit, deploy);
        return *unit;
    }

    Building& build(BuildingType type, const std::string& owner, int cell) {
        const auto building = Building::create(type, owner, "Keep");
        building->set_positionNode(&cells.at(cell));
        // The second argument names the member that receives a building whose owner is
        // OBJECTIVE_OWNER.
        factions().addBuilding(building, "cpu1");
        return *building;
    }

    // Names all cells whatever their distance, so a unit is in range as soon as it has been given
    // this set, and not before.
    UnitTurnInfo::Cells everywhere() { return {&cells[0], &cells[1], &cells[2]}; }

    // Pieces keep pointers to these cells, so they live in an array whose elements do not move.
    std::array<graph::Center, 3> cells;
};

TEST_F(UnitTurn, ABlowIsAnsweredOnceAndOnlyWithinRange) {
    Unit& attacker = place("SOLDIER", "player1", 0);
    Unit& defender = place("SOLDIER", "cpu1", 1);
    std::vector<double> losses;
    const auto listener = UIDirectorManager::get_instance().addEventListener<SfxEvent>(
        SfxEvent::EVENT_DAMAGE_TAKEN, [&](const SfxEvent& event) { losses.push_back(event.amount); });
    attacker.startAttack(everywhere());
    attacker.attack(defender);
    // The defender has been given no cells to attack yet, so only the first blow lands: 6 - 2 = 4.
    EXPECT_THAT(losses, ElementsAre(-4));

    defender.heal(50);
    cells[1].terrainType = graph::TerrainType::MOUNTAIN;
    cells[1].obstacleType = graph::ObstacleType::RIVER;
    defender.startAttack(everywhere());
    attacker.set_closeAttackBonus(0.5);
    defender.set_closeAttackBonus(0.5);
    attacker.attack(defender);
    // Healing stops at 10, so the defender starts whole. The bonus makes the blow 6 * 1.5 = 9, and
    // on this cell he absorbs 4 * 0.75 = 3, which leaves him 4.
    EXPECT_DOUBLE_EQ(defender.get_health(), 10 - (6 * 1.5 - 4 * 0.75));
    // The answer comes from a unit with 4 of 10 health, so its power is scaled by 0.7 + 0.3 * 0.4
    // = 0.82.
    EXPECT_DOUBLE_EQ(attacker.get_health(), 10 - (6 * 0.82 - 2)) << "a counter-attack has no bonus";
}

TEST_F(UnitTurn, OnlyLivingEnemiesAreTargets) {
    Unit& unit = place("KNIGHT", "cpu2", 0);
    place("PEASANT", "cpu3", 1);
    Unit& enemy = place("PEASANT", "cpu1", 2);
    EXPECT_FALSE(unit.get_canAttack());
    unit.startAttack(everywhere());
    // cpu2 and cpu3 belong to the same faction, so the peasant on this cell is no target although
    // it is in range.
    EXPECT_FALSE(unit.canAttackCenter(cells[1]));
    EXPECT_TRUE(unit.canAttackCenter(cells[2]));

    enemy.damage(unit, 100);
    EXPECT_THAT(unit.getPossibleTargets(), IsEmpty());
    // A unit that dies from the blow does not answer it.
    EXPECT_EQ(unit.get_health(), 10);
}

TEST_F(UnitTurn, AMoveFreesTheOldCellAndCostsAnArcherHerShot) {
    place("PEASANT", "cpu1", 2);
    for (const auto& [id, canStillAttack] : {std::pair{"SOLDIER", true}, {"ELF ARCHER", false}}) {
        Unit& unit = place(id, "player1", 0);
        unit.startTurn();
        unit.startMovement(everywhere());
        EXPECT_FALSE(unit.canMoveTo(cells[2]));
        ASSERT_TRUE(unit.canMoveTo(cells[1]));

        unit.endMovement(&cells[1]);
        unit.startAttack(everywhere());
        EXPECT_EQ(cells[0].content, nullptr);
        EXPECT_FALSE(unit.get_canBeMoved());
        EXPECT_EQ(unit.get_canAttack(), canStillAttack) << id;
        // Frees both cells, so that the archer starts under the same conditions as the soldier.
        factions().destroyUnit(unit);
    }
}

TEST_F(UnitTurn, EachWayOfMovingHasItsPrices) {
    using enum graph::TerrainType;
    using enum graph::ObstacleType;
    // On foot, tracked (as is every unknown way), flying and sailing.
    const char* const movers[] = {"PEASANT", "KNIGHT", "WIZARD", "SCARECROW"};
    const struct {
        graph::TerrainType terrain;
        std::optional<graph::ObstacleType> obstacle;
        std::array<double, 4> prices;
    } cases[] = {
        {SNOW, {}, {2, 2, 1, 1e5}},        {TUNDRA, {}, {1.5, 1.5, 1, 1e5}},        {DESERT, {}, {1, 1, 1, 1e5}},
        {FOREST, {}, {2, 2, 1, 1e5}},      {GRASSLAND, {}, {1, 1, 1, 1e5}},         {HILL, {}, {2, 2, 1, 1e5}},
        {BEACH, {}, {1, 1, 1, 1e5}},       {MOUNTAIN, {}, {2, 1e5, 1, 1e5}},        {SEA, {}, {1e5, 1e5, 1, 1}},
        {LIMBO, {}, {1e8, 1e8, 1e8, 1e8}}, {MOUNTAIN, ROAD, {0.66, 0.5, 1, 0.66}},  {SNOW, HIGHWAY, {0.5, 0.5, 1, 0.5}},
        {SEA, BRIDGE, {1.5, 1.5, 1, 1.5}}, {FOREST, RIVER, {3, 100001, 1, 100001}},
    };
    for (const auto& row : cases) {
        cells[1].terrainType = row.terrain;
        cells[1].obstacleType = row.obstacle;
        for (std::size_t i = 0; i < row.prices.size(); ++i) {
            const Unit& unit = *UnitFactory::get_instance().getPrototypeFor(movers[i]);
            EXPECT_DOUBLE_EQ(unit.get_movementHeuristic().getCost(cells[0], cells[1]), row.prices[i])
                << movers[i] << " on " << toString(row.terrain);
        }
    }

    // A placed unit has an owner, which the prototypes above do not need. For it an enemy on the
    // target cell adds ten million to the price of 1.
    const BaseHeuristic& prices = place("PEASANT", "cpu2", 0).get_movementHeuristic();
    place("PEASANT", "cpu1", 2);
    EXPECT_EQ(prices.getCost(cells[1], cells[0]), 1);
    EXPECT_EQ(prices.getCost(cells[1], cells[2]), 10'000'001);
}

TEST_F(UnitTurn, ABuildingPaysEachCaptorOnceAndHealsItsOwner) {
    Building& factory = build(BuildingType::FACTORY, Building::OBJECTIVE_OWNER, 0);
    EXPECT_EQ(side("cpu1").deployPoints, 4);
    EXPECT_TRUE(support::member("cpu1").canDeployIn("Keep"));

    place("KNIGHT", "player1", 0).executeSpecialAbilities();
    EXPECT_EQ(factory.get_owner(), "cpu1") << "a knight cannot capture";
    // Each peasant captures in turn. cpu1 was paid when the factory was added and player1 at its
    // first capture, so both stay at 4 although the factory changes hands three times.
    for (const char* captor : {"player1", "cpu1", "player1"}) place("PEASANT", captor, 0).executeSpecialAbilities();
    EXPECT_EQ(side("player1").deployPoints, 4);
    EXPECT_EQ(side("cpu1").deployPoints, 4);
    EXPECT_EQ(side("player1").get_buildings().size(), 1U);
    EXPECT_FALSE(support::member("cpu1").canDeployIn("Keep"));

    Unit& garrison = *cells[0].content;
    EXPECT_FALSE(factory.canHeal());
    // The peasant hurts itself without absorbing anything, 10 - 3 = 7. Healing then gives 2 a time
    // and stops at the full 10.
    garrison.strategicDamage(garrison, 3, 0);
    factory.healCurrentUnit();
    EXPECT_EQ(garrison.get_health(), 9);
    factory.healCurrentUnit();
    EXPECT_EQ(garrison.get_health(), 10);

    for (const auto& [type, heals] :
         {std::pair{BuildingType::CITY, true}, {BuildingType::AIRPORT, false}, {BuildingType::NAVALBASE, false}}) {
        const auto building = Building::create(type, "player1", "");
        EXPECT_EQ(building->couldHealUnit(garrison), heals) << toString(type);
        // These kinds pay 2 points, half of what the factory above paid.
        EXPECT_EQ(building->retrieveDeployPoints("cpu1", false), 2) << toString(type);
        building->set_owner("cpu1");
        EXPECT_FALSE(building->couldHealUnit(garrison)) << toString(type);
    }
}

TEST_F(UnitTurn, DeployingSpendsAPointAndAUnitAndWithdrawingReturnsBoth) {
    TacticalInfo& player = side("player1");
    player.deployPoints = 2;
    player.deployableUnits = {{"KNIGHT", 1}};
    Unit& knight = place("KNIGHT", "player1", 0, true);
    EXPECT_TRUE(knight.canWithdraw);
    EXPECT_EQ(player.deployPoints, 1);
    // One point is left, but the only knight in stock is on the map; deploying needs both.
    EXPECT_FALSE(player.get_canDeployUnits());

    factions().withdrawUnit(knight);
    EXPECT_EQ(player.deployPoints, 2);
    EXPECT_THAT(player.deployableUnits, ElementsAre(testing::Pair("KNIGHT", 1)));
    EXPECT_THAT(factions().get_allUnits(), IsEmpty());
}

TEST_F(UnitTurn, AMemberAndThenItsFactionEndWithTheirLastUnit) {
    std::vector<std::string> ended;
    const auto members =
        factions().addEventListener<FactionMemberEvent>(FactionMemberEvent::EVENT_FACTION_MEMBER_DESTROYED,
                                                        [&](const auto& event) { ended.push_back(event.member->id); });
    const auto whole = factions().addEventListener<FactionEvent>(
        FactionEvent::EVENT_FACTION_DESTROYED, [&](const auto& event) { ended.push_back(event.faction->name); });
    // One point and one peasant in stock keep cpu3 in the game after its first unit falls. The
    // last unit below uses them up, so its end is also the end of cpu3 and, with cpu2 already
    // gone, of the faction GREEN.
    side("cpu3").deployPoints = 1;
    side("cpu3").deployableUnits = {{"PEASANT", 1}};

    factions().destroyUnit(place("PEASANT", "cpu3", 0));
    EXPECT_THAT(ended, IsEmpty()) << "it can still deploy";
    factions().destroyUnit(place("PEASANT", "cpu2", 0));
    factions().destroyUnit(place("PEASANT", "cpu3", 0, true));
    EXPECT_THAT(ended, ElementsAre("cpu2", "cpu3", "GREEN"));
}

TEST_F(UnitTurn, EfficiencyCountsBuildingsLossesAndKills) {
    TacticalInfo& player = side("player1");
    EXPECT_EQ(player.getBattleEfficiency(), 0) << "without buildings on the map";

    build(BuildingType::CITY, "player1", 0);
    build(BuildingType::CITY, "nobody", 1);
    Unit& fallen = place("PEASANT", "player1", 0, true);
    player.destroyUnit(fallen);
    player.destroyUnit(fallen);
    for (int i = 0; i < 2; ++i) player.awardKill(place("PEASANT", "cpu1", 1).shared());
    // One of two buildings gives 1/2, the losses 1/3 and the kills 2/4; the sum of 4/3 shows that
    // efficiency is not capped at 1. A building of an owner that is no member still counts in the
    // total.
    EXPECT_DOUBLE_EQ(player.getBattleEfficiency(), 1.0 / 2 + 1.0 / 3 + 2.0 / 4);
}

TEST_F(UnitTurn, TheMemberTableChoosesTheDirector) {
    const auto playsTactics = [](const char* id) {
        // The cast gives null for a missing director as well as for one of another type, so cpu3
        // is also checked for having one at all.
        return dynamic_cast<tactic::AIDirector*>(side(id).aiDirector.get()) != nullptr;
    };
    EXPECT_EQ(side("player1").aiDirector, nullptr);
    EXPECT_TRUE(playsTactics("cpu1"));
    EXPECT_NE(side("cpu3").aiDirector, nullptr);
    EXPECT_FALSE(playsTactics("cpu3"));
}

}  // namespace
}  // namespace currentGame
