/*
 * Checks what the player sees of a map: the drawing order of its elements, the painted hexagons
 * and the deploy zones. Order is read from the container's children after sorting, while painting
 * is verified by drawing to a bitmap and reading single pixels. The last test assembles a whole
 * scene on a stage and also takes screenshots.
 */
#include "currentGame/map/HexagonalGridSprite.h"
#include "currentGame/map/MapTest.h"
#include "currentGame/mapElements/buildings/Building.h"
#include "currentGame/mapElements/terrain/UpperTerrain.h"
#include "currentGame/mapElements/units/Unit.h"
#include "support/StageDriver.h"
#include "varesk/skeletal/animation/WorldClock.h"

namespace currentGame {
namespace {

using enum StylePreset;
using MapView = MapTest;

TEST_F(MapView, WhatStandsLowerIsDrawnInFront) {
    load({.rows = {"f.", ".."},
          .buildings = {{"City", "cpu1", 0, 0}},
          .units = {{"PEASANT", "cpu1", 0, 1}, {"PEASANT", "cpu1", 1, 0}, {"PEASANT", "cpu1", 0, 0}}});
    // Sorting rearranges the children themselves, and each element's depth must equal its index
    // among them.
    const auto sorted = [this] {
        elements->depthSort();
        std::vector<const MapElement*> order;
        for (const auto& child : elements->get_children()) {
            order.push_back(child->as<MapElement>().get());
            EXPECT_EQ(order.back()->depth, std::ssize(order) - 1);
        }
        return order;
    };
    // The forest comes in two parts, so that a unit can stand between them.
    const auto [back, front] = *at(0, 0).upperTerrain;
    Building* city = at(0, 0).building;
    Unit *inForest = at(0, 0).content, *beside = at(1, 0).content, *below = at(0, 1).content;
    EXPECT_THAT(sorted(), testing::ElementsAre(back, city, beside, inForest, front, below));

    // Adding `beside` again puts it after `inForest` in the container, which settles the tie
    // between two units of the same row. The city is raised to the unit's y and added last, yet
    // stays behind the units, so its kind counts before insertion order.
    below->removeFromParent();
    beside->removeFromParent();
    elements->addChild(beside->shared());
    city->set_y(inForest->get_y());
    elements->addChild(city->shared_from_this());
    EXPECT_THAT(sorted(), testing::ElementsAre(back, city, inForest, beside, front));
}

TEST(HexagonalGrid, PaintsFillsAndRingsUntilCleared) {
    graph::Center cell;
    cell.point = {50, 50};
    auto grid = std::make_shared<HexagonalGridSprite>(60, 80);
    // Each call draws into a fresh, transparent bitmap, so readings reflect only what the grid
    // holds at that moment.
    const auto alphaAt = [&](double x, double y) {
        platform::BitmapData picture(100, 100);
        picture.draw(*grid);
        return (picture.getPixel32(x, y) >> 24) / 255.0;
    };
    // At half scale the 60 x 80 hexagon is 40 high, so its top corner lies at y = 50 - 20 = 30.
    // Hence 32 is painted and 28 is not, and x = 63 misses the narrow tip although it lies within
    // the half width of 15.
    grid->paintHexagon(cell, STYLE_MOVEMENT_RANGE, 0.5);
    EXPECT_NEAR(alphaAt(50, 32), 0.3, 0.01);
    EXPECT_EQ(alphaAt(50, 28), 0);
    EXPECT_EQ(alphaAt(63, 32), 0) << "the top is pointed";

    grid->clear();
    const auto always = [](const graph::Center&) { return true; };
    // Borders leave the middle clear. At full size the right side lies at x = 50 + 30 = 80, so 74
    // falls on the inner ring and 78, tested next, on the outer one.
    grid->paintBorders({&cell}, nullptr, STYLE_ATTACK, {}, always);
    EXPECT_EQ(alphaAt(50, 50), 0);
    EXPECT_EQ(alphaAt(74, 50), 1);
    EXPECT_EQ(alphaAt(38, 26), 1) << "the sixth side";
    grid->paintBorders({&cell}, nullptr, STYLE_ATTACK, STYLE_ATTACK_RANGE, always);
    EXPECT_NEAR(alphaAt(78, 50), 0.4, 0.01);

    grid = std::make_shared<HexagonalGridSprite>(60, 80, 1, 1, true);
    grid->paintCenters({&cell}, STYLE_NONE);
    EXPECT_EQ(alphaAt(50, 50), 0);
    // This outline runs along the side itself, at x = 80.
    EXPECT_NEAR(alphaAt(80, 50), 0.7, 0.01);
}

TEST_F(MapView, ADeployZoneShowsOnlyOnceItIsAskedForAndRendered) {
    support::StageDriver driver;
    loadFile("maps/skirmish.tmx");
    const auto world = driver.stage().addNew<platform::Sprite>();
    // Children are drawn in the order they are added, so the grid lies over the ground and under
    // the units.
    world->addChild(level);
    const auto grid = world->addNew<HexagonalGridSprite>(64, 74);
    world->addChild(elements);
    elements->depthSort();
    varesk::skeletal::WorldClock::clock().advanceTime(0.5);

    // Map coordinates serve as screen coordinates here, which holds only while the world is
    // neither moved nor scaled. The scaling therefore comes after the last reading.
    const auto zonePixel = [&] { return driver.capture()->getPixel32(at(0, 5).point.x, at(0, 5).point.y); };
    const auto hidden = zonePixel();
    EXPECT_EQ(hidden, 0xFF8CC444) << "grass";
    // Changing the visibility alone leaves the picture as it was; the zone appears with the next
    // `render`.
    map().changeDeployZoneVisibility("P1");
    EXPECT_EQ(zonePixel(), hidden);
    level->render();
    EXPECT_NE(zonePixel(), hidden);

    grid->paintCenters(level->getMovementRange(*at(5, 6).content), STYLE_MOVEMENT_RANGE);
    grid->paintHexagon(at(5, 6), STYLE_SELECTED_UNIT);
    driver.screenshot("hex-map-west", 2);
    world->set_scale(0.52);
    driver.screenshot("hex-map-whole", 3);
}

}  // namespace
}  // namespace currentGame
