/*
 * Gives map tests a level, its container of map elements and helpers to name cells by column and
 * row. A test first loads a sketch or a map file, which fills both objects; the lookup helpers
 * need that map. Results are turned into sets of places, so comparisons ignore the order of cells.
 */
#pragma once

#include <set>

#include <gmock/gmock.h>

#include "currentGame/map/LevelMap.h"
#include "currentGame/map/MapElementsContainer.h"
#include "support/HexMaps.h"

/// A level map in the fixture realm.
class MapTest : public testing::Test {
protected:
    /// A column and a row.
    using Place = std::pair<int, int>;
    using Places = std::set<Place>;
    using Sketch = support::MapSketch;

    MapTest() { support::enterHexRealm(); }

    void loadFile(const std::string& path, const std::string& objectiveOwner = "cpu1") {
        level->init(elements, path, objectiveOwner);
    }
    // The sketch goes through a saved file, so it takes the same loading path as a real map.
    void load(const Sketch& sketch) { loadFile(sketch.save()); }
    currentGame::TiledHexagonalMap& map() { return level->get_map(); }
    // The result is dereferenced unchecked, so the place must exist on the loaded map.
    graph::Center& at(double column, double row) { return *map().getCenterForOffsetCoordinate({column, row}); }

    static Place placeOf(const graph::Center* cell) { return {cell->coordinate.offset.x, cell->coordinate.offset.y}; }
    // A set would swallow repeated cells, so a repetition is reported as a failure here.
    static Places placesOf(const std::vector<graph::Center*>& cells) {
        Places places;
        for (const graph::Center* cell : cells) EXPECT_TRUE(places.insert(placeOf(cell)).second) << "listed twice";
        return places;
    }
    static double distance(const graph::Center& a, const graph::Center& b) {
        return graph::CubicCoordinate::distanceTo(a.coordinate.cubic, b.coordinate.cubic);
    }
    /// The cells from `nearest` to `farthest` steps away.
    Places ring(const graph::Center& middle, int nearest, int farthest) {
        // Both limits are inclusive, and a `nearest` of 0 includes the middle. Cells beyond the
        // map's border are absent, but terrain is not considered: limbo and occupied cells are
        // listed too.
        Places places;
        for (const graph::Center& cell : map().centers) {
            if (distance(cell, middle) >= nearest && distance(cell, middle) <= farthest) places.insert(placeOf(&cell));
        }
        return places;
    }

    std::shared_ptr<currentGame::MapElementsContainer> elements = std::make_shared<currentGame::MapElementsContainer>();
    std::shared_ptr<currentGame::LevelMap> level = std::make_shared<currentGame::LevelMap>();
};
