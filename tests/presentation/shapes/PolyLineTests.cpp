/*
 * Checks the sampled lines that splines turn into, and the mesh extruded from one. The tests build
 * a line with PolyLine::FromSpline and then read its points, its length or samples taken along it.
 * The two-knot spline gives numbers that can be worked out by hand, while the unit square adds
 * sharp corners and an inside.
 */
#include "presentation/shapes/PolyLine.h"

#include "presentation/shapes/Modifiers.h"

#include <gtest/gtest.h>

namespace game::ShapeTools::GeometryUtils {
namespace {

const std::vector<Bezier2D::Knot> Pair = {{{0, 0}}, {{4, 0}}};
const std::vector<Bezier2D::Knot> Square = {{{0, 0}}, {{1, 0}}, {{1, 1}}, {{0, 1}}};

TEST(PolyLineTest, EachModeHasItsPointsAndLength) {
    // With 4 steps between knots, the open line has 4 + 1 points, the closed one 2 * 4, and the
    // unrolled one 9 because it repeats its start.
    const std::tuple<PolyType, size_t, int, float> cases[] = {
        {PolyType::Open, 5, 4, 4.0f}, {PolyType::Closed, 8, 8, 0.0f}, {PolyType::ClosedUnrolled, 9, 8, 8.0f}};
    for (const auto& [mode, points, segments, length] : cases) {
        const PolyLine line = PolyLine::FromSpline(Pair, mode, 4);
        EXPECT_EQ(line.Points.size(), points);
        EXPECT_EQ(line.NumSegments(), segments);
        EXPECT_FLOAT_EQ(line.Length, length);
        // The step is one over the number of points, not of segments: 0.2 for the open line.
        EXPECT_FLOAT_EQ(line.Points[1].CurveU, 1.0f / points);
        EXPECT_EQ(line.BoundsMax, (Vector2{4, 0}));
    }
    EXPECT_THROW(PolyLine::FromSpline(Pair, PolyType::Open, 0), std::invalid_argument);
    EXPECT_THROW(PolyLine::FromSpline(std::span(Pair).first(1), PolyType::Open, 1), std::invalid_argument);
}

TEST(PolyLineTest, SharpCornersTakeTheirDirectionFromBothSides) {
    const PolyLine line = PolyLine::FromSpline(Square, PolyType::Open, 1);

    EXPECT_TRUE(line.Points[0].Direction.IsNear({1, 0}));
    EXPECT_TRUE(line.Points[0].Tangent.IsNear({0, 1}));
    // The corner's direction equals (1, 0) plus (0, 1), so it is not of unit length.
    EXPECT_LT(Vector2::Distance(line.Points[1].Direction, {1, 1}), 1e-3f);
    EXPECT_LT(Vector2::Distance(line.Points[3].Direction, {-1, 0}), 1e-3f);
}

TEST(PolyLineTest, SamplesByLengthAndKnowsItsInside) {
    const PolyLine line = PolyLine::FromSpline(Square, PolyType::ClosedUnrolled, 1);

    EXPECT_EQ(line.SamplePointByLength(-1.0f).CurveU, 0.0f);
    // The first side uses up 1 of the 1.5, which leaves half of the second side.
    EXPECT_EQ(line.SamplePointByLength(1.5f).Position, (Vector2{1, 0.5f}));
    EXPECT_EQ(line.SamplePointByLength(4.0f).CurveU, 1.0f);
    EXPECT_TRUE(line.IsPointInside({0.5f, 0.5f}));
    for (const Vector2 outside : {Vector2{-1, 0.5f}, Vector2{2, 0.5f}, Vector2{2, 2}}) {
        EXPECT_FALSE(line.IsPointInside(outside));
    }
}

TEST(PolyLineTest, ExtrudesIntoAStrip) {
    const Ref<Mesh> mesh = Modifiers::ExtrudePolyline(PolyLine::FromSpline(Pair, PolyType::Open, 2), 5, 1, true, true);

    ASSERT_EQ(mesh->Vertices.size(), 6u);
    EXPECT_EQ(mesh->Indices, (std::vector<uint32_t>{0, 1, 3, 3, 2, 0, 2, 3, 5, 5, 4, 2}));
    // The first pair of vertices lies at x 4, so the strip starts from the line's far end.
    EXPECT_EQ(mesh->Vertices[1].Position, Vector3(4, 1, 5));
    EXPECT_EQ(mesh->Vertices[1].Normal, Vector3::Down);
    EXPECT_EQ(mesh->Vertices[1].Uv, (Vector2{4, 1}));
    EXPECT_EQ(mesh->Bounds.Size, Vector3(4, 1, 5));
}

}
}
