/*
 * Checks how a spline is turned into the lanes that enemies walk. GetPoints samples the curve in
 * world space at even distances, Lanes builds the middle lane and its parallels once and keeps
 * them, and GetJitteredLane derives a scattered copy for one enemy. Changes to the spline or the
 * settings therefore reach the kept lanes only through RebuildLanes.
 */
#include "modes/tower_defence/runtime/SplineWayPoints.h"

#include "support/EngineTest.h"
#include "support/IsNear.h"

#include <string>

namespace game {
namespace {

class SplineWayPointsTest : public EngineTest {
protected:
    /// A straight spline from (0, 0) to (10, 0) on an object at (2, 1), its tangents a third of the way each, so that
    /// the curve runs at an even speed.
    static Handle<SplineWayPoints> Straight(std::string_view settings) {
        return SpawnWith<SplineWayPoints>(R"({ "Position": [2, 1],
            "SpriteShape": { "Spline": { "IsOpenEnded": true, "Points": [
                { "Position": [0, 0], "RightTangent": [3.3333333, 0] },
                { "Position": [10, 0], "LeftTangent": [-3.3333333, 0] }] } },
            "SplineWayPoints": )" + std::string(settings) +
                                          " }");
    }
};

TEST_F(SplineWayPointsTest, WayPointsAreSpreadEvenlyInTheWorldFromTheFirstControlPointToTheLast) {
    const Handle<SplineWayPoints> lanes = Straight(R"({ "PointsCount": 6 })");
    const SplineWayPoints::Lane points = lanes->GetPoints();
    ASSERT_EQ(points.size(), 6u);
    for (size_t i = 0; i < points.size(); ++i) {
        // Six points leave five gaps over a length of 10, so they stand 2 apart, starting at the
        // object's X of 2.
        EXPECT_NEAR(points[i].X, 2.0f + 2.0f * static_cast<float>(i), 1e-4f);
        EXPECT_NEAR(points[i].Y, 1.0f, 1e-4f);
    }
    // A count below 2 is treated as 2, so both ends are there whatever the setting. The new count
    // takes effect at once because GetPoints samples afresh on each call.
    for (const int count : {1, 2}) {
        SCOPED_TRACE(count);
        lanes->PointsCount = count;
        const SplineWayPoints::Lane ends = lanes->GetPoints();
        ASSERT_EQ(ends.size(), 2u);
        EXPECT_NEAR(ends[0].X, 2.0f, 1e-4f);
        EXPECT_NEAR(ends[1].X, 12.0f, 1e-4f);
    }
}

TEST_F(SplineWayPointsTest, ACurvedSplineIsSampledAlongItsCurve) {
    // A quarter circle of radius 4 from (4, 0) to (0, 4), drawn with the usual tangents.
    const Handle<SplineWayPoints> lanes = SpawnWith<SplineWayPoints>(R"({
        "SpriteShape": { "Spline": { "IsOpenEnded": true, "Points": [
            { "Position": [4, 0], "RightTangent": [0, 2.2091] },
            { "Position": [0, 4], "LeftTangent": [2.2091, 0] }] } },
        "SplineWayPoints": { "PointsCount": 5 } })");
    const SplineWayPoints::Lane points = lanes->GetPoints();
    ASSERT_EQ(points.size(), 5u);
    for (size_t i = 1; i < points.size(); ++i) {
        // The arc is 2 x 3.1416 long and has four gaps, so neighbours are 3.1416 / 2 = 1.571 apart
        // along it. The straight distance is slightly shorter, about 1.561, which the tolerance
        // covers.
        EXPECT_NEAR(Vector2::Distance(points[i], points[i - 1]), 3.1416f / 2.0f, 0.06f) << i;
        EXPECT_NEAR(points[i].Magnitude(), 4.0f, 0.02f) << i;
    }
}

TEST_F(SplineWayPointsTest, SideLanesLieAlongTheNormalsAndLowerIndicesToTheRight) {
    const Handle<SplineWayPoints> lanes = Straight(R"({ "PointsCount": 3, "LanesPerSide": 1, "LaneStep": 0.5 })");
    const std::vector<SplineWayPoints::Lane>& all = lanes->Lanes();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(lanes->TotalLanes(), 3);
    for (size_t lane = 0; lane < all.size(); ++lane) {
        ASSERT_EQ(all[lane].size(), 3u);
        for (const Vector2 point : all[lane]) {
            // The spline runs towards +X, so its right side is -Y: lane 0 lies at 0.5, the middle
            // lane at 1 and lane 2 at 1.5.
            EXPECT_NEAR(point.Y, 1.0f - 0.5f + 0.5f * static_cast<float>(lane), 1e-4f) << lane;
        }
    }
    // Kept: moving the spline later changes nothing.
    lanes->GetTransform().SetLocalPosition({0, 50, 0});
    EXPECT_NEAR(lanes->Lanes()[1][0].Y, 1.0f, 1e-4f);

    lanes->LanesPerSide = 0;
    // The rebuild picks up both changes at once: no side lanes, and the height of 50 set above.
    lanes->RebuildLanes();
    ASSERT_EQ(lanes->Lanes().size(), 1u);
    EXPECT_NEAR(lanes->Lanes()[0][0].Y, 50.0f, 1e-4f);
}

TEST_F(SplineWayPointsTest, AnEnemysLaneIsJitteredWithinItsDiscOrSharedWithoutOne) {
    const Handle<SplineWayPoints> lanes = Straight(R"({ "PointsCount": 40, "LaneRandomOffset": 0.3 })");
    const SplineWayPoints::Lane& middle = lanes->Lanes()[1];
    const SplineWayPoints::Lane jittered = lanes->GetJitteredLane(middle);
    ASSERT_EQ(jittered.size(), middle.size());
    int moved = 0;
    for (size_t i = 0; i < middle.size(); ++i) {
        // Each point moves by at most the offset radius; the small extra only absorbs rounding.
        EXPECT_LE(Vector2::Distance(jittered[i], middle[i]), 0.3f + 1e-5f);
        moved += jittered[i].IsNear(middle[i]) ? 0 : 1;
    }
    // The offsets are random and a few may land close to zero, so the test asks for more than 30
    // of the 40 points rather than all.
    EXPECT_GT(moved, 30);

    lanes->LaneRandomOffset = 0.0f;
    // The offset is read at the time of the call, so no rebuild is needed, and with zero the lane
    // comes back unchanged.
    EXPECT_EQ(lanes->GetJitteredLane(middle), middle);
}

TEST_F(SplineWayPointsTest, ASplineOfOnePointGivesNoWayPoints) {
    const Handle<SplineWayPoints> lanes = SpawnWith<SplineWayPoints>(R"({
        "SpriteShape": { "Spline": { "Points": [[1, 1]] } }, "SplineWayPoints": {} })");
    EXPECT_TRUE(lanes->GetPoints().empty());
    // There is still one lane, though an empty one. Code that takes a lane by index finds it but
    // has to cope with its having no points.
    ASSERT_EQ(lanes->Lanes().size(), 1u);
    EXPECT_TRUE(lanes->Lanes()[0].empty());
}

}
}
