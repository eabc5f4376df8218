/*
 * Checks the geometry that spreads points over an area: tests against a triangle mesh, grids,
 * filters that cut a set down to a count, round layouts, and the relaxing and jittering of points.
 * The calls need no battle, and fixed results are compared by value while random ones are checked
 * by a property.
 */
#include "battle/runtime/spawning/GridSampler.h"
#include "battle/runtime/spawning/SamplerUtility.h"

#include <gtest/gtest.h>

namespace game {

namespace {

using Points = std::vector<Vector2>;

// A right triangle with legs of 10. One corner is raised to 5, yet the area expected is the flat
// 10 * 10 / 2 = 50, so height has no part in it.
const std::vector<Triangle> Mesh = {Triangle({0, 0, 5}, {10, 0, 0}, {0, 10, 0})};

TEST(SamplersTest, TrianglesKnowTheirInsideAndTheirEdges) {
    EXPECT_EQ(Mesh[0].Area, 50.0f);
    EXPECT_TRUE(MeshSampler::IsPointInMesh({0, 3, 0}, Mesh));
    EXPECT_FALSE(MeshSampler::IsPointInMesh({6, 6, 0}, Mesh));
    // The point is 2 away from both legs, and the tie goes to the one along X.
    EXPECT_EQ(MeshSampler::ClosestPointOnTriangleEdges({2, 2, 0}, Mesh[0]), Vector3(2, 0, 0));
    EXPECT_EQ(MeshSampler::SqrDistanceToMesh({-3, -4, 0}, Mesh), 25.0f);
    // An empty mesh counts as no distance at all, not as infinitely far.
    EXPECT_EQ(MeshSampler::SqrDistanceToMesh({-3, -4, 0}, {}), 0.0f);
    for (int draw = 0; draw < 50; ++draw) {
        ASSERT_TRUE(MeshSampler::IsPointInMesh(Mesh[0].RandomSample(), Mesh));
    }
}

TEST(SamplersTest, GridsAreCentredAndHexagonalRowsHaveOneMore) {
    EXPECT_EQ(GridSampler::SampleGrid({1, 0}, 2, 4, 4, false), (Points{{0, -1}, {2, -1}, {0, 1}, {2, 1}}));
    EXPECT_EQ(GridSampler::SampleGrid({}, 2, 4, 4, true), (Points{{-1, -1}, {1, -1}, {-2, 1}, {0, 1}, {2, 1}}));
    // An area smaller than the spacing still gets one point, at its centre.
    EXPECT_EQ(GridSampler::SampleGrid({3, 3}, 2, 1, 1, true), (Points{{3, 3}}));
}

TEST(SamplersTest, FiltersPreferWhatIsInsideAndThenWhatIsNear) {
    const Points samples = {{-1, 0}, {3, 3}, {0.5f, 4}, {9, 9}};
    // The bounds reach 0.5 to each side and 5 up and down, so (0.5, 4) on the border is inside. Of
    // the rest, (-1, 0) is nearest.
    EXPECT_EQ(GridSampler::FilterByBoundsAndDistance(samples, {}, 1, 10, 2), (Points{{0.5f, 4}, {-1, 0}}));
    EXPECT_EQ(GridSampler::FilterByBoundsAndDistance(samples, {}, 1, 10, 5), samples);
    EXPECT_EQ(GridSampler::FilterByMeshAndDistance(samples, Mesh, 3), (Points{{0.5f, 4}, {3, 3}, {-1, 0}}));
    EXPECT_EQ(GridSampler::FilterByMesh(samples, Mesh).size(), 2u);

    const std::vector<Vector3> kept = GridSampler::FilterByCountRandom({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}, 2);
    ASSERT_EQ(kept.size(), 2u);
    // The choice is random, but the kept points stay in their source order.
    EXPECT_LT(kept[0].X, kept[1].X);
}

TEST(SamplersTest, RoundLayoutsLieAroundTheOrigin) {
    // The last argument does not move the layout.
    EXPECT_EQ(SamplerUtility::CircleSampler(1, 3, {9, 9}), (Points{{3, 0}}));
    EXPECT_TRUE(SamplerUtility::CircleSampler(4, 3, {}).at(1).IsNear({0, 3}));

    const Points sunflower = SamplerUtility::PhyllotaxisSampler(4, 6, {9, 9}, true);
    EXPECT_EQ(sunflower.at(0), Vector2::Zero);
    // In a sunflower layout point 1 of 4 lies at 6 * sqrt(1 / 4) = 3.
    EXPECT_NEAR(sunflower.at(1).Magnitude(), 3.0f, 1e-5f);
    // Leaving out the centre costs a point; none replaces it.
    EXPECT_EQ(SamplerUtility::PhyllotaxisSampler(4, 6, {}, false).size(), 3u);
}

TEST(SamplersTest, RelaxingPartsNeighboursAndBringsStraysBack) {
    Points points = {{3, 3}, {3.5f, 3}, {5, -4}};
    SamplerUtility::RelaxPoints(points, 1, 1, Mesh);
    // The close pair moves apart by 1 each, and the stray ends 1 inside the edge it was nearest
    // to.
    EXPECT_EQ(points, (Points{{2, 3}, {4.5f, 3}, {5, 1}}));

    SamplerUtility::JitterPoints(points, 2);
    EXPECT_NEAR(Vector2::Distance(points[0], {2, 3}), 2.0f, 1e-5f);
}

}

}
