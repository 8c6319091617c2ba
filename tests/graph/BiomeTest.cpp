/*
 * Checks `Biome::getBiome` at the edges of its ranges, and then the order in which the water flags
 * take over.
 */
#include "graph/Biome.h"

#include <gtest/gtest.h>

namespace graph {
namespace {

TEST(Biome, FollowsWaterThenHeightThenMoisture) {
    const struct {
        double elevation, moisture;
        std::string_view biome;
    } cases[] = {{0.81, 1, "MOUNTAIN"}, {0.8, 1, "HILL"},        {0.6, 0.51, "SNOW"}, {0.6, 0.5, "TUNDRA"},
                 {0.4, 0.61, "FOREST"}, {0.4, 0.6, "GRASSLAND"}, {0.4, 0.2, "DESERT"}};
    Center cell;
    for (const auto& row : cases) {
        cell.elevation = row.elevation;
        cell.moisture = row.moisture;
        EXPECT_EQ(Biome::getBiome(cell), row.biome);
    }
    // The flags are never cleared, so each must win over those set before it: with all three set
    // the answer is `OCEAN`.
    for (const auto& [flag, biome] : {std::pair{&cell.coast, "BEACH"}, {&cell.water, "LAKE"}, {&cell.ocean, "OCEAN"}}) {
        *flag = true;
        EXPECT_EQ(Biome::getBiome(cell), biome);
    }
}

}  // namespace
}  // namespace graph
