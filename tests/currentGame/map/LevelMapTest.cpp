/*
 * Tests path finding, movement ranges and attack ranges on small maps drawn as text. Each test
 * loads a sketch and asks the level for a path or range, then compares the cells with places or
 * with a ring of steps around a middle cell. Searches write their results into the map's own
 * cells, so such values must be read before the next search.
 */
#include "currentGame/astar/AirMovementHeuristic.h"
#include "currentGame/astar/FootMovementHeuristic.h"
#include "currentGame/astar/TankMovementHeuristic.h"
#include "currentGame/map/MapTest.h"
#include "currentGame/mapElements/units/Unit.h"
#include "support/TraceLog.h"

namespace currentGame {
namespace {

using testing::ElementsAre;

class Level : public MapTest {
protected:
    // Returns both ends as well as the cells between them. An absent path becomes an empty list,
    // so use `getPath` itself to check for absence.
    std::vector<Place> route(Place from, Place to, const BaseHeuristic& heuristic) {
        std::vector<Place> places;
        const auto path = level->getPath(at(from.first, from.second), at(to.first, to.second), heuristic);
        for (const graph::Center* cell : path.value_or(LevelMap::Cells{})) places.push_back(placeOf(cell));
        return places;
    }

    const TankMovementHeuristic tank{nullptr};
    const FootMovementHeuristic foot{nullptr};
    const AirMovementHeuristic air{nullptr};
};

TEST_F(Level, ARouteSuitsTheWayOfMoving) {
    load({.rows = {"~~~~~~", "~.rm.~", "~~+..~", "~~~~~~"}});
    EXPECT_THAT(route({1, 1}, {4, 1}, air), ElementsAre(Place{1, 1}, Place{2, 1}, Place{3, 1}, Place{4, 1}));
    // The tank takes four steps through the lower row where the flyer takes three straight ones.
    EXPECT_THAT(route({1, 1}, {4, 1}, tank),
                ElementsAre(Place{1, 1}, Place{2, 2}, Place{3, 2}, Place{4, 2}, Place{4, 1}));
    // The search leaves the total cost of the route in the goal cell. A route from a cell to
    // itself, tested next, is absent rather than a list of one.
    EXPECT_EQ(at(4, 1).g, 4.5);
    EXPECT_FALSE(level->getPath(at(1, 1), at(1, 1), foot));
}

// Costly terrain still lets a route through, including the `#` cell. Once the second cell is
// water, it bars the tank both as a passage and as a start.
TEST_F(Level, OnlyAnUnwalkableCellBarsARoute) {
    load({.rows = {".m#."}});
    EXPECT_EQ(route({0, 0}, {3, 0}, tank).size(), 4u);
    at(1, 0).water = true;
    EXPECT_FALSE(level->getPath(at(0, 0), at(3, 0), tank));
    EXPECT_FALSE(level->getPath(at(1, 0), at(3, 0), tank));
}

// Compares the search with an independent reference. Terrain with steps cheaper than one, such as
// `-`, is left out of the sketch, since the promise of cheapest routes covers only steps of one or
// more.
TEST_F(Level, RoutesAreTheCheapestWhereNoStepCostsLessThanOne) {
    Sketch sketch{.rows = Sketch::plain(12, 12)};
    for (int row = 0; row < 12; ++row) {
        // The sides are closed, as a step along them passes two rows.
        for (int column = 0; column < 12; ++column)
            sketch.rows[row][column] =
                column % 11 == 0 ? '#' : ".str..~"[(column * column + row * 3 + row * column) % 7];
    }
    load(sketch);
    graph::Center& start = at(1, 0);
    std::vector<double> cheapest(map().centers.size(), 1e18);
    cheapest[start.index] = 0;
    // Relaxes every step again and again until the costs settle. Improved values are reused within
    // the same pass, so one pass can carry a cost over many cells.
    for (int pass = 0; pass < 60; ++pass) {
        for (const graph::Center& cell : map().centers) {
            for (const graph::Center* next : cell.neighbors)
                cheapest[next->index] =
                    std::min(cheapest[next->index], cheapest[cell.index] + foot.getCost(cell, *next));
        }
    }
    for (graph::Center& goal : map().centers) {
        if (&goal == &start || goal.terrainType == graph::TerrainType::LIMBO) continue;
        // `value` throws when there is no route, so each goal that is not limbo must be reachable.
        const LevelMap::Cells path = level->getPath(start, goal, foot).value();
        double cost = 0;
        for (std::size_t i = 1; i < path.size(); ++i) {
            EXPECT_EQ(distance(*path[i - 1], *path[i]), 1);
            cost += foot.getCost(*path[i - 1], *path[i]);
        }
        EXPECT_EQ(cost, cheapest[goal.index]) << goal.toString();
    }
}

// A budget of 3 lasts the tank six steps along `-`, at most 0.5 each, and foot four steps, at most
// 0.75 each. The starting cell belongs to the range even with no budget.
TEST_F(Level, ARangeEndsWithItsBudget) {
    load({.rows = {".--------"}});
    EXPECT_THAT(level->getRange(at(0, 0), 0, tank), ElementsAre(&at(0, 0)));
    EXPECT_EQ(placesOf(level->getRange(at(0, 0), 3, tank)), ring(at(0, 0), 0, 6));
    EXPECT_EQ(placesOf(level->getRange(at(0, 0), 3, foot)), ring(at(0, 0), 0, 4));
}

// Six friends surround the soldier, so its reach of two steps leaves just the outer ring: it may
// cross their cells but not stop there. Turning the right-hand neighbour into an enemy removes
// only {5, 3}, the one cell that needs this passage.
TEST_F(Level, AUnitPassesThroughFriendsButNotThroughEnemies) {
    Sketch sketch{.rows = Sketch::plain(9, 7), .units = {{"SOLDIER", "player1", 3, 3}}};
    for (const auto& [column, row] : Places{{2, 3}, {4, 3}, {3, 2}, {4, 2}, {3, 4}, {4, 4}})
        sketch.units.push_back({"PEASANT", "player1", column, row});
    load(sketch);
    const Unit& soldier = *at(3, 3).content;
    Places reach = ring(at(3, 3), 2, 2);
    EXPECT_EQ(placesOf(level->getMovementRange(soldier)), reach);
    at(4, 3).content->set_owner("cpu1");
    reach.erase({5, 3});
    EXPECT_EQ(placesOf(level->getMovementRange(soldier)), reach);
}

// The minimum is exclusive: the archer hits at exactly two steps and not at one. The optional cell
// asks for the range from there without moving the unit. From column 8, limbo in column 9 hides
// column 10 behind it.
TEST_F(Level, AnAttackReachesBeyondTheMinimumAndUpToTheMaximumButNotAcrossLimbo) {
    Sketch sketch{.rows = Sketch::plain(12, 7), .units = {{"ELF ARCHER", "player1", 3, 3}, {"SOLDIER", "cpu1", 2, 3}}};
    // Rows come first here, while places are written column first.
    sketch.rows[3][9] = '#';
    load(sketch);
    EXPECT_EQ(placesOf(level->getAttackRange(*at(2, 3).content)), ring(at(2, 3), 1, 1));
    EXPECT_EQ(placesOf(level->getAttackRange(*at(3, 3).content)), ring(at(3, 3), 2, 2));
    Places reach = ring(at(8, 3), 2, 2);
    reach.erase({10, 3});
    EXPECT_EQ(placesOf(level->getAttackRange(*at(3, 3).content, &at(8, 3))), reach);
}

// Only sides shared by two cells count as edges: three cells in a row have two, with two corners
// each.
TEST_F(Level, CountsItsGraph) {
    load({.rows = {"..."}});
    const TraceLog log;
    level->debugStats();
    EXPECT_THAT(log.lines, ElementsAre("centers: 3", "edges: 2", "corners: 4"));
}

}  // namespace
}  // namespace currentGame
