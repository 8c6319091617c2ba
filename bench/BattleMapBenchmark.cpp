/*
 * Times loading a large battle map and finding a path across it. Both benchmarks first call
 * saveLargeMap(), which writes one fixed sketch and returns its path, so building the sketch stays
 * outside the measured loops.
 */
#include <random>

#include <benchmark/benchmark.h>

#include "currentGame/factions/FactionsManager.h"
#include "currentGame/map/LevelMap.h"
#include "currentGame/map/MapElementsContainer.h"
#include "currentGame/mapElements/units/Unit.h"
#include "platform/core/Singleton.h"
#include "support/HexMaps.h"

namespace currentGame {
namespace {

/// 64 by 64 cells of mixed ground, a quarter of them with overlays, with 30 buildings and 30 units.
std::string saveLargeMap() {
    platform::destroySingletons();
    support::enterHexRealm();
    constexpr std::string_view GROUND = "......std~r-ffhm";
    support::MapSketch sketch{.rows = support::MapSketch::plain(64, 64)};
    // Default-seeded, so the ground comes out the same in every run and the figures can be
    // compared.
    std::minstd_rand scatter;
    for (std::string& row : sketch.rows) {
        for (char& cell : row) cell = GROUND[scatter() % GROUND.size()];
    }
    for (int i = 0; i < 30; ++i) {
        // No two buildings share a place and no two units do, since i * 2 differs for each i. For
        // i = 4 the building gets 8 and 4 (68 % 64), the unit 52 (116 % 64) and 8.
        sketch.buildings.push_back({"City", "objective", i * 2, i * 17 % 64});
        sketch.units.push_back({"INFANTRY", i % 2 ? "cpu1" : "player1", i * 29 % 64, i * 2});
    }
    return sketch.save();
}

/// The budget is 100 ms.
void LoadBattleMap(benchmark::State& state) {
    const std::string path = saveLargeMap();
    for (auto _ : state) {
        // Destroyed at the end of each turn, after the reset below, so its teardown is timed as
        // well.
        const TiledHexagonalMap map(path, std::make_shared<MapElementsContainer>(), "cpu1");
        FactionsManager::get_instance().resetTacticalInfo();
    }
}
BENCHMARK(LoadBattleMap)->Unit(benchmark::kMillisecond);

/// The budget is 2 ms.
void FindPathFromCornerToCorner(benchmark::State& state) {
    const std::string path = saveLargeMap();
    const auto level = std::make_shared<LevelMap>();
    level->init(std::make_shared<MapElementsContainer>(), path, "cpu1");
    auto& cells = level->get_map().centers;
    const BaseHeuristic& heuristic = cells.front().content->get_movementHeuristic();
    for (auto _ : state) benchmark::DoNotOptimize(level->getPath(cells.front(), cells.back(), heuristic));
}
BENCHMARK(FindPathFromCornerToCorner)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace currentGame
