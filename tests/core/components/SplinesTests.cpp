/*
 * Tests two kinds of curve code: Catmull-Rom splines, which must be divided into segments before
 * they can be sampled, and helper functions that sample a plain Spline by progress or by length.
 * Sample points are chosen so that expected positions can be worked out by hand. Much of the
 * attention goes to ends and degenerate input: values outside 0 to 1, single points and knots that
 * coincide.
 */
#include "core/components/CatmullRomSpline.h"
#include "core/components/SplineExtensions.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using namespace engine;

Spline Through(std::initializer_list<Vector2> positions) {
    Spline spline;
    for (const Vector2 position : positions) {
        spline.Points.push_back({Vector3(position)});
    }
    return spline;
}

TEST(CatmullRomSplineTest, PassesThroughItsKnotsOpenOrClosed) {
    CatmullRomSpline2D spline{.Knots = {{0, 0}, {1, 2}, {4, 0}}};
    spline.InitSegments(false);
    EXPECT_EQ(spline.NumSegments, 2);
    // Two segments share the range evenly, so 0.5 falls exactly on the middle knot.
    EXPECT_EQ(spline.SamplePosition(0.5f), (Vector2{1, 2}));
    EXPECT_TRUE(spline.SamplePosition(1.3f).IsNear({4, 0}));
    // The two ends differ: a value above 1 stops at the last knot, while a negative one throws.
    EXPECT_THROW(spline.SamplePosition(-0.1f), std::out_of_range);

    spline.InitSegments(true);
    EXPECT_EQ(spline.NumSegments, 3);
    EXPECT_TRUE(spline.SamplePosition(1.0f).IsNear({0, 0}));
    // Equal directions at both ends mean that the closed curve has no corner where it meets
    // itself.
    EXPECT_NEAR(Vector2::Angle(spline.SampleGradient(0.0f), spline.SampleGradient(1.0f)), 0.0f, 0.1f);
}

TEST(CatmullRomSplineTest, TwoKnotsMakeAStraightLineAndOneMakesNothing) {
    CatmullRomSpline spline{.Knots = {Vector3::Zero}};
    spline.SetParametrization(CatmullRomSpline::Parametrization::Uniform);
    EXPECT_THROW(spline.SetParametrization(static_cast<CatmullRomSpline::Parametrization>(3)), std::out_of_range);
    // The rejected value must leave the earlier Uniform setting, an Alpha of 0, in place.
    EXPECT_EQ(spline.Alpha, 0.0f);
    spline.InitSegments(false);
    EXPECT_TRUE(spline.Segments.empty());

    spline.Knots.push_back(Vector3::Right);
    // Segments do not follow changes to Knots by themselves and have to be built again.
    spline.InitSegments(false);
    EXPECT_EQ(spline.SamplePosition(0.5f), Vector3(0.5f, 0.0f, 0.0f));
    EXPECT_EQ(spline.SampleGradient(0.2f), Vector3::Right);
}

TEST(CatmullRomSplineTest, CoincidentKnotsGiveTheLimitOfNearOnes) {
    // Coincident knots have zero distance between them, which could divide by zero. The nearly
    // equal knots show what the result should approach.
    CatmullRomSpline2D coincident{.Knots = {{0, 0}, {0, 0}, {3, 1}, {3, 1}}};
    CatmullRomSpline2D near{.Knots = {{0, 0}, {1e-6f, 0}, {3, 1}, {3, 1.000001f}}};
    coincident.InitSegments(false);
    near.InitSegments(false);
    // A step of 0.125 is exact in binary, so the loop really reaches 1.
    for (float t = 0.0f; t <= 1.0f; t += 0.125f) {
        EXPECT_LT(Vector2::Distance(coincident.SamplePosition(t), near.SamplePosition(t)), 0.01f) << t;
    }
}

TEST(SplineExtensionsTest, SamplesByProgressAndByLength) {
    const Spline spline = Through({{0, 0}, {1, 0}, {4, 0}});
    // Progress gives each segment an equal share whatever its length: 0.25 is half of the first of
    // two segments, hence 0.5. Above 1 it stays at the end.
    for (const auto& [progress, x] : {std::pair{0.0f, 0.0f}, {0.25f, 0.5f}, {0.5f, 1.0f}, {1.0f, 4.0f}, {1.2f, 4.0f}}) {
        EXPECT_EQ(SplineExtensions::Sample(spline, progress).X, x) << progress;
    }
    // Here the share goes by length, 4 in total: 0.25 gives 1 and 0.625 gives 2.5. Both sides are
    // clamped.
    for (const auto& [fraction, x] : {std::pair{-0.2f, 0.0f}, {0.25f, 1.0f}, {0.625f, 2.5f}, {1.7f, 4.0f}}) {
        EXPECT_EQ(SplineExtensions::GetPointAtPercentage(spline, fraction).X, x) << fraction;
    }
    const std::vector<Vector3> even = SplineExtensions::SampleUniformlyByDistance(spline, 5, 20);
    ASSERT_EQ(even.size(), 5u);
    // Five points over a length of 4 lie 1 apart, so each X equals its index.
    for (int index = 0; index < 5; ++index) {
        EXPECT_NEAR(even[index].X, index, 1e-4f);
    }
}

TEST(SplineExtensionsTest, DegenerateSplinesGivePointsAndNoNaN) {
    const Spline coincident = Through({{0, 0}, {0, 0}});
    EXPECT_EQ(SplineExtensions::Sample(Through({{2, 2}}), 0.5f), Vector3::Zero);
    // For a single point the two samplers differ: this one returns the point, while Sample gives
    // zero.
    EXPECT_EQ(SplineExtensions::GetPointAtPercentage(Through({{2, 2}}), 0.5f), Vector3(2, 2, 0));
    EXPECT_EQ(SplineExtensions::GetPointAtPercentage(coincident, 0.5f), Vector3::Zero);
    EXPECT_EQ(SplineExtensions::SampleUniformly(coincident, 0).size(), 1u);
    // With no length to spread over, the four requested points shrink to one.
    EXPECT_EQ(SplineExtensions::SampleUniformlyByDistance(coincident, 4, 4).size(), 1u);
    EXPECT_TRUE(SplineExtensions::SampleUniformlyByDistance(coincident, 4, 1).empty());
}

}
}
