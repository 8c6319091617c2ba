/*
 * Checks the conversion from columns and rows to cubic and axial coordinates, the distance from
 * the origin, and turns by a sixth.
 */
#include "graph/HexaCoordinate.h"

#include <gtest/gtest.h>

namespace graph {
namespace {

TEST(HexaCoordinate, OddRowsSitHalfACellToTheRight) {
    const struct {
        int column, row;
        CubicCoordinate cubic;
        double distance;
    } cases[] = {
        {1, 0, {1, -1, 0}, 1},  {0, 1, {0, -1, 1}, 1}, {1, 1, {1, -2, 1}, 2},
        {0, 2, {-1, -1, 2}, 2}, {2, 2, {1, -3, 2}, 3}, {3, 3, {2, -5, 3}, 5},
    };
    // For column 3, row 3: x is 3 - (3 - 1) / 2 = 2, z is the row, 3, and y is -5, so that the
    // three add up to 0. The distance is the largest of their sizes, 5.
    for (const auto& [column, row, cubic, distance] : cases) {
        const CubicCoordinate actual = HexaCoordinate(column, row).cubic;
        EXPECT_EQ(actual, cubic) << actual.toString();
        EXPECT_EQ(HexaCoordinate(column, row).axial, (platform::Point{cubic.x, cubic.z}));
        EXPECT_EQ(CubicCoordinate::distanceTo({}, actual), distance) << actual.toString();
    }
}

TEST(CubicCoordinate, TurnsBySixths) {
    const CubicCoordinate east{1, -1, 0};
    // A right turn moves each coordinate one place on and flips its sign: (1, -1, 0) becomes (0,
    // -1, 1).
    EXPECT_EQ(east.rotateRight().toString(), "Cubic Coordinate: [0, -1, 1]");
    EXPECT_EQ(east.rotateRight().rotateLeft(), east);
}

}  // namespace
}  // namespace graph
