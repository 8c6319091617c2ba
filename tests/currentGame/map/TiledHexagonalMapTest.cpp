/*
 * Loads small maps, drawn as character sketches or read from files, and compares the cell graph,
 * terrain, deploy zones and forces with values worked out by hand. MapTest supplies the loading
 * and the lookup of cells by column and row. Loading also fills the shared FactionsManager, so the
 * later tests look beyond the map itself: what the forces still point to once the level is gone,
 * and whether a refused map leaves the forces exactly as they were.
 */
#include <fmt/core.h>

#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/TacticalInfo.h"
#include "currentGame/factions/objectives/IObjective.h"
#include "currentGame/map/MapTest.h"
#include "currentGame/mapElements/MapElementUtils.h"
#include "currentGame/mapElements/buildings/Building.h"
#include "currentGame/mapElements/terrain/UpperTerrain.h"
#include "currentGame/mapElements/units/Unit.h"
#include "platform/assets/Assets.h"
#include "platform/core/Error.h"
#include "platform/core/Strings.h"
#include "platform/tilemap/TiledMap.h"
#include "support/game/FixtureRealm.h"
#include "varesk/skeletal/Armature.h"

namespace currentGame {
namespace {

using platform::Point;
using testing::ElementsAre;

class HexMap : public MapTest {
protected:
    // Each cell carries one zone name, so the sets for two different names never overlap, and an
    // unknown name gives an empty set.
    Places zone(const std::string& name) {
        Places places;
        for (const graph::Center& cell : map().centers) {
            if (cell.deployZone == name) places.insert(placeOf(&cell));
        }
        return places;
    }
    // The tile layer uses the same index as the cells, row after row. A gid of 0 is an empty tile,
    // which means that the cell shows no zone.
    int deployTile(int column, int row) {
        return map().get_tiledMap()->getLayerByName("Deploy")->tiles[at(column, row).index].gid;
    }
};

TEST_F(HexMap, CellsLieRowAfterRowWithTheOddRowsShifted) {
    load({.rows = Sketch::plain(10, 8)});
    ASSERT_EQ(map().centers.size(), 80u);
    // With 10 columns, column 3 of row 2 has the index 2 * 10 + 3 = 23. Tiles are 64 wide, so odd
    // rows start 32 further right, and each row lies 55 below the one before.
    EXPECT_EQ(at(3, 2).index, 23);
    EXPECT_THAT((std::array{at(0, 0).point, at(1, 0).point, at(0, 1).point, at(0, 2).point}),
                ElementsAre(Point{32, 37}, Point{96, 37}, Point{64, 92}, Point{32, 147}));
    EXPECT_EQ(level->getCenterForXY(70, 100), &at(0, 1));
    // The point is 32 away from both (32, 37) and (96, 37), and the tie goes to the lower index.
    EXPECT_EQ(level->getCenterForXY(64, 37), &at(0, 0)) << "the earlier of two";
    EXPECT_EQ(level->getCenterForXY(32, 37 - 10'000), nullptr);
    // Column 10 lies outside 0 to 9 and must not run on into the next row, although index 10
    // exists there as cell (0, 1).
    EXPECT_EQ(map().getCenterForOffsetCoordinate({10, 0}), nullptr);
}

TEST_F(HexMap, NeighboursAreOneStepApartOrJoinedAlongTheSides) {
    // The first size replaces the text by itself; the second, with odd measures, must lead to the
    // same graph.
    for (const char* size : {R"(tilewidth="64" tileheight="74")", R"(tilewidth="63" tileheight="63")"}) {
        loadFile(support::saveMapText(platform::replaceAll(Sketch{.rows = Sketch::plain(6, 5)}.toTmx(),
                                                           R"(tilewidth="64" tileheight="74")", size)));
        // Even rows stick out on the left and odd rows on the right. The cells that stick out meet
        // past the indented row between them, so (0, 0) and (0, 2) are neighbours although they
        // are two rows apart.
        const std::map<Place, Places> alongTheSides = {
            {{0, 0}, {{0, 2}}}, {{0, 2}, {{0, 0}, {0, 4}}}, {{0, 4}, {{0, 2}}}, {{5, 1}, {{5, 3}}}, {{5, 3}, {{5, 1}}}};
        for (const graph::Center& cell : map().centers) {
            Places expected = ring(cell, 1, 1);
            // merge takes the nodes out of its argument, so it is given a copy of the entry in the
            // constant map.
            if (alongTheSides.contains(placeOf(&cell))) expected.merge(Places(alongTheSides.at(placeOf(&cell))));
            EXPECT_EQ(placesOf(cell.neighbors), expected) << size << cell.toString();
        }

        const graph::Center& inner = at(2, 2);
        ASSERT_EQ(inner.borders.size(), 6u);
        ASSERT_EQ(inner.corners.size(), 6u);
        // In the inner part of a hexagonal grid three cells meet at each corner, and with them
        // three edges and three further corners.
        for (const graph::Corner* corner : inner.corners) {
            EXPECT_THAT((std::array{corner->touches.size(), corner->protrudes.size(), corner->adjacent.size()}),
                        testing::Each(3u));
        }
        for (const graph::Edge* edge : inner.borders) {
            EXPECT_NEAR((*edge->midpoint - (edge->d0->point + edge->d1->point) * 0.5).get_length(), 0, 1e-6);
        }
    }
}

TEST_F(HexMap, TilesGiveTerrainObstaclesAndOverlays) {
    load({.rows = {" ~+hHfFmM"}});
    EXPECT_EQ(at(0, 0).terrainType, std::nullopt);
    EXPECT_EQ(at(1, 0).toString(), "[96, 37] SEA");
    EXPECT_EQ(at(2, 0).obstacleType, graph::ObstacleType::BRIDGE);
    EXPECT_FALSE(at(1, 0).obstacleType || at(1, 0).upperTerrain);
    // Column 4 is drawn as snowy hills, yet its terrain is the plain Hill; the snow shows in the
    // name of the picture below.
    EXPECT_EQ(MapElementUtils::get_instance().translateTerrain(at(4, 0).terrainType), "Hill");

    int column = 3;
    for (const std::string kind : {"Hills", "SnowHills", "Forest", "SnowForest", "Mountain", "SnowMountain"}) {
        const auto [back, front] = at(column++, 0).upperTerrain.value();
        EXPECT_EQ(back->get_armature()->name, "Sprites/Terrain/" + kind + "/Background");
        EXPECT_EQ(front->get_armature()->name, "Sprites/Terrain/" + kind + "/Foreground");
    }
}

TEST_F(HexMap, ABuildingHasAZoneAndARingOfRebelsThatSparesLimboAndOtherZones) {
    Sketch sketch{.rows = Sketch::plain(9, 7),
                  .zones = {"", "", "", ".11"},
                  .buildings = {{"City", "cpu1", 3, 3, {{"objectiveName", "A"}}}}};
    // The sketch paints (1, 3) and (2, 3) for P1, and this makes (4, 3) limbo. The city at (3, 3)
    // takes over (2, 3), which is one step away, but its rebels two steps away do not take (1, 3)
    // from P1. Limbo joins no zone at all.
    sketch.rows[3][4] = '#';
    load(sketch);
    Places own = ring(at(3, 3), 0, 1), rebels = ring(at(3, 3), 2, 2);
    own.erase({4, 3});
    rebels.erase({1, 3});
    EXPECT_EQ(zone("A"), own);
    EXPECT_EQ(zone("rebels"), rebels);
    EXPECT_EQ(zone("P1"), (Places{{1, 3}}));
    // The location is the middle of the cells recorded for P1, including the one the city took:
    // (128 + 192) / 2 = 160. A name without cells adds no point.
    EXPECT_THAT(map().getDeployZoneLocations({"nowhere", "P1"}), ElementsAre(Point{160, 202}));

    // The cell (2, 3) is recorded in both zones, and follows the last call.
    EXPECT_EQ(deployTile(2, 3), 0);
    map().changeDeployZoneVisibility("P1");
    EXPECT_THAT((std::array{deployTile(1, 3), deployTile(2, 3), deployTile(3, 3)}), ElementsAre(18, 18, 0));
    map().changeDeployZoneVisibility("A");
    map().changeDeployZoneVisibility("nowhere", false);
    EXPECT_THAT((std::array{deployTile(1, 3), deployTile(2, 3), deployTile(3, 3)}), ElementsAre(18, 17, 17));
    // Hiding P1 also clears (2, 3), which A had just painted with 17, while (3, 3) belongs to A
    // alone and stays visible.
    map().changeDeployZoneVisibility("P1", false);
    EXPECT_THAT((std::array{deployTile(1, 3), deployTile(2, 3), deployTile(3, 3)}), ElementsAre(0, 0, 17));
}

TEST_F(HexMap, ALaterBuildingTakesTheCellsAroundIt) {
    load({.rows = Sketch::plain(9, 7),
          .buildings = {{"Airport", "", 3, 3}, {"Shed", "", 4, 3, {{"objectiveName", "B"}}}}});
    const Building& first = *at(3, 3).building;
    // A building without an objectiveName gets a generated one, so the test reads the name back
    // before it asks for the zone.
    EXPECT_THAT(first.objectiveName, testing::MatchesRegex("city-[0-9]{1,4}"));
    EXPECT_EQ(first.get_type(), BuildingType::AIRPORT);
    EXPECT_EQ(at(4, 3).building->get_type(), BuildingType::CITY);
    EXPECT_EQ(zone("B"), ring(at(4, 3), 0, 1));
    // The cells (3, 3) and (4, 3) have (4, 2) and (4, 4) as common neighbours. The later building
    // gets these and even the cell on which the first one stands, which leaves the airport three
    // of its seven cells.
    EXPECT_EQ(zone(first.objectiveName), (Places{{3, 2}, {2, 3}, {3, 4}}));
}

TEST_F(HexMap, ForcesJoinTheirOwnersAndLeaveTheCellsWhenTheMapGoes) {
    loadFile("maps/skirmish.tmx");
    const TacticalInfo& defender = *support::member("cpu1").tacticalInfo;
    const auto keep = FactionsManager::get_instance().getBuildingByName("Keep");
    EXPECT_EQ(keep->get_positionNode(), &at(10, 6));
    EXPECT_EQ(keep->get_owner(), "cpu1");
    EXPECT_EQ(defender.deployPoints, 4);
    EXPECT_EQ(at(5, 6).content->objectiveName, "Captain");

    // The file lists them the other way round.
    const auto& units = support::member("cpu1").tacticalInfo->get_units();
    ASSERT_EQ(units.size(), 3u);
    EXPECT_EQ(units[0]->get_iaObjective()->get_targetCenter(), &at(10, 6));
    EXPECT_EQ(units[0]->get_iaObjective()->get_id(), "obj1");
    EXPECT_EQ(units[1]->get_iaObjective()->get_targetCenter(), &at(5, 6));
    EXPECT_EQ(units[2]->get_iaObjective(), nullptr);

    units[0]->startAttack(level->getAttackRange(*units[0]));
    // The unit leaves the display list before the level goes, so clearing its cell and its targets
    // cannot depend on finding it among the elements.
    elements->removeChild(units[0]);
    level.reset();
    EXPECT_FALSE(units[0]->hasPossibleTargets());
    for (const auto& element : FactionsManager::get_instance().getAllMapElements())
        EXPECT_EQ(element->get_positionNode(), nullptr);
}

TEST_F(HexMap, PropertiesGiveObjectiveTextsAndDeployPoints) {
    // Commas part the entries, the first colon parts the owner from the texts, and semicolons part
    // the texts. The c of "other" joins the defender's list, what follows a second colon is
    // dropped, and an empty entry yields one empty text.
    Sketch sketch{.rows = {"."}, .properties = {{"objectives", "defender:a;b,other:c:cut,attacker:"}}};
    load(sketch);
    EXPECT_THAT(map().defenderObjectives, ElementsAre("a", "b", "c"));
    EXPECT_THAT(map().attackerObjectives, ElementsAre(""));
    EXPECT_EQ(map().deployPoints, 5);
    // The number is read from the start of the text as far as it goes, hexadecimal included;
    // without any digits it is 0.
    for (const auto& [text, points] : {std::pair{"12 men", 12}, {"0x10", 16}, {"many", 0}}) {
        sketch.properties["deployPoints"] = text;
        load(sketch);
        EXPECT_EQ(map().deployPoints, points) << text;
    }
}

TEST_F(HexMap, ABrokenMapIsRefusedWithItsFault) {
    const std::string sound =
        Sketch{.rows = {".f-", "..."},
               .zones = {"1"},
               .buildings = {{"City", "objective", 0, 0}, {"Factory", "cpu1", 1, 0}},
               .units = {{"KNIGHT", "player1", 0, 1, {{"iaObjective", "destroy->cpu1"}}}, {"PEASANT", "cpu1", 1, 1}}}
            .toTmx();
    // What a refused map must leave as it found it.
    const auto forces = [this] {
        const FactionsManager& factions = FactionsManager::get_instance();
        std::string text = fmt::format("{} pieces, {} units, {} buildings;", elements->get_numChildren(),
                                       factions.get_allUnits().size(), factions.get_allBuildings().size());
        for (const FactionMember* member : factions.getAllMembers()) {
            TacticalInfo& info = *member->tacticalInfo;
            text += fmt::format(" {} {}/{}/{}", member->id, info.get_units().size(), info.get_buildings().size(),
                                info.deployPoints);
        }
        return text;
    };
    const std::string untouched = forces();
    // Returns the message of the error, or "accepted" when the map loads. After each refusal the
    // summary of the forces must equal the one taken before the first attempt.
    const auto refusal = [&](const std::string& text, const char* objectiveOwner = "cpu1") -> std::string {
        try {
            loadFile(support::saveMapText(text), objectiveOwner);
        } catch (const platform::Error& error) {
            // Under the sanitizer, this fails for anything that was left on the freed cells.
            for (MapElement* element : elements->get_elements()) element->set_positionNode(nullptr);
            EXPECT_EQ(forces(), untouched) << error.what();
            return error.what();
        }
        return "accepted";
    };
    // These copies of the tilesets put an X before every value, so that GRASSLAND becomes the
    // unknown XGRASSLAND. The cases reach them by changing the file name in the map.
    for (const std::string name : {"terrain", "obstacle"}) {
        support::saveMapText(
            platform::replaceAll(platform::Assets::getText("maps/" + name + ".tsx"), "value=\"", "value=\"X"),
            "odd-" + name + ".tsx");
    }
    // Each case spoils one detail of the sound map. For example, the factory stands at x = 96; at
    // 40 its nearest cell is the one at (32, 37), where the city already is. In the same way the
    // peasant moves from 128 to 70 and meets the knight at (64, 92).
    const struct {
        const char *from, *to, *fault;
    } cases[] = {
        {"\"Deploy\"", "\"x\"", "ERROR: Deploy layer not found in map!"},
        {"\"Buildings\"", "\"x\"", "ERROR: Buildings layer not found in map!"},
        {"\"Units\"", "\"x\"", "ERROR: Unit layer not found in map!"},
        {"\"objectives\"", "\"x\"", "ERROR: objectives not found in tiled map!"},
        {"x=\"96\"", "x=\"40\"", "ERROR: Center Building already occupied by building (32, 37)"},
        {"x=\"128\"", "x=\"70\"", "ERROR: Center content already occupied by Unit(64, 92)"},
        {"\"Terrain\"", "\"x\"", "Terrain layer not found"},
        {"\"UpperTerrain\"", "\"x\"", "UpperTerrain layer not found"},
        {"\"Obstacles\"", "\"x\"", "Obstacles layer not found"},
        {"source=\"deploy.tsx\"", "source=\"obstacle.tsx\"", "deployTiles tileset not found"},
        {"terrain.tsx", "odd-terrain.tsx", "Terrain id not found XGRASSLAND"},
        {"obstacle.tsx", "odd-obstacle.tsx", "Obstacle id not found XROAD"},
        {"staggeraxis=\"y\"", "staggeraxis=\"x\"", "stagger axis"},
        {"\"odd\"", "\"even\"", "stagger index"},
        {"tileheight=\"74\"", "tileheight=\"43\"", "too flat"},
        {" width=\"3\"", " width=\"2000000000\"", "width must be a whole number from 1 to 512"},
        {">6,6,6,", ">6,6,", "Terrain: the data holds 5 tiles instead of 6"},
        {">6,6,6,", ">6,0,6,", "column 1, row 0 has no Terrain"},
        {">18,", ">17,", "column 0, row 0 names no province"},
        {"KNIGHT", "KNAVE", "\"KNAVE\" is no unit id"},
        {"type=\"player1\"", "type=\"nobody\"", "\"nobody\" of a KNIGHT is no member"},
        {"value=\"destroy->cpu1", "value=\"destroy", "names no target"},
        {"x=\"128\"", "x=\"1e9\"", "far off the map"},
        {"defender:", "defender", "has no \":\""},
        {"attacker:", "raider:", "neither attacker nor defender"},
        {"</map>", "", "maps/sketch.tmx:"},
    };
    for (const auto& [from, to, fault] : cases) {
        EXPECT_THAT(refusal(platform::replaceAll(sound, from, to)),
                    testing::AllOf(testing::StartsWith("ERROR: "), testing::HasSubstr(fault)));
    }
    EXPECT_EQ(refusal(sound, "nobody"), "ERROR: the objective owner \"nobody\" is no member");
    EXPECT_THAT(refusal(""), testing::StartsWith("ERROR: "));
    // refusal would write a file first, so the missing one is loaded directly.
    EXPECT_THAT([this] { loadFile("maps/gone.tmx"); },
                testing::ThrowsMessage<platform::Error>(testing::MatchesRegex("ERROR: .*maps/gone.tmx.*")));
    // The unchanged map loads last, which proves that the cases failed through their own change
    // and that no refusal spoiled a later load.
    EXPECT_EQ(refusal(sound), "accepted");
    // Two units, two buildings and the back and front of the one forest make six pieces.
    EXPECT_THAT(forces(), testing::StartsWith("6 pieces, 2 units, 2 buildings;"));
    EXPECT_EQ(support::member("cpu1").tacticalInfo->deployPoints, 2) << "from the objective city alone";
    EXPECT_EQ(at(0, 1).content->get_iaObjective()->owner, "player1");
}

}  // namespace
}  // namespace currentGame
