/*
 * Checks the edges of the diagram by their defining property instead of by a stored result: each
 * end of an edge is equally far from its two sites, and no other site is nearer.
 */
#include "platform/geometry/Voronoi.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/core/Random.h"

namespace platform {
namespace {

TEST(Voronoi, EdgesRunBetweenTheirTwoNearestSitesAndLeaveNoGaps) {
    const Rectangle bounds{-20, 10, 300, 200};
    std::vector<Point> sites;
    // Coordinates in steps of a half make aligned sites likely, and they stay inside the bounds: x
    // runs from -20 to 279.5.
    for (int i = 0; i < 60; ++i)
        sites.push_back({-20 + std::floor(random() * 600) / 2, 10 + std::floor(random() * 400) / 2});
    const auto nearestTo = [&](Point point) {
        return std::ranges::min_element(sites, {}, [point](Point site) { return (site - point).get_length(); });
    };

    std::vector<Point> ends;
    for (const auto& [site0, site1, segment] : buildVoronoi(sites, bounds)) {
        if (!segment) continue;
        for (const Point end : {segment->from, segment->to}) {
            const double nearest = (*nearestTo(end) - end).get_length();
            EXPECT_NEAR((sites[site0] - end).get_length(), nearest, 1e-6);
            EXPECT_NEAR((sites[site1] - end).get_length(), nearest, 1e-6);
            ends.push_back(end);
        }
    }
    // No edge is missing or cut short: three meet at every end that is not on the frame.
    ASSERT_GT(ends.size(), 200u);
    for (const Point end : ends) {
        const double margin =
            std::min({end.x - bounds.x, bounds.get_right() - end.x, end.y - bounds.y, bounds.get_bottom() - end.y});
        const auto meeting =
            std::ranges::count_if(ends, [end](Point other) { return (other - end).get_length() < 1e-6; });
        EXPECT_GT(margin, -1e-6);
        // The count includes the end itself, so an end on the frame needs no partner.
        EXPECT_GE(meeting, margin < 1e-6 ? 1 : 3);
    }
}

TEST(Voronoi, NeighboursWhoseBorderLiesOutsideStillHaveAnEdge) {
    const std::vector<Point> sites = {{0, 5}, {10, 6}, {20, 5}};
    const auto edges = buildVoronoi(sites, {0, 0, 20, 10});
    ASSERT_EQ(edges.size(), 3u);
    // The sites 0 and 2 share the line x = 10, but only below y = -44.5, where site 1 is no longer
    // nearer. Their edge is still listed, without a segment.
    for (const VoronoiEdge& edge : edges) EXPECT_EQ(edge.segment.has_value(), edge.site0 == 1 || edge.site1 == 1);
    EXPECT_TRUE(buildVoronoi(std::span(sites).first(1), {0, 0, 20, 10}).empty());
}

}  // namespace
}  // namespace platform
