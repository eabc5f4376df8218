/*
 * Checks number conversions, angles, rotations, matrices, colours, curves and random sequences
 * against values worked out by hand. Angles are in degrees, and a positive turn about Z is
 * counterclockwise. Floating results are compared with a tolerance where rounding is expected. The
 * random tests share one global generator, so each seeds it before relying on its draws.
 */
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace engine {
namespace {

// Euler angles are compared as plain vectors too, so 0 and 360 count as different and the tests
// also pin which form of an angle is returned.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_LT(Vector3::Distance(actual, expected), 1e-3f) << actual.X << ", " << actual.Y << ", " << actual.Z;
}

// Out-of-range values stop at the nearest limit and NaN becomes 0, where a bare C++ cast would be
// undefined. ToInt cuts towards zero, so -1.9 gives -1.
TEST(Math, ConversionsRoundHalvesToEvenAndNeverOverflow) {
    EXPECT_EQ(Math::RoundToInt(2.5), 2);
    EXPECT_EQ(Math::RoundToInt(3.5), 4);
    EXPECT_EQ(Math::RoundToInt(-2.5), -2);
    EXPECT_EQ(Math::ToInt(-1.9), -1);
    EXPECT_EQ(Math::ToInt(1e20), INT32_MAX);
    EXPECT_EQ(Math::ToInt64(-1e30), INT64_MIN);
    EXPECT_EQ(Math::ToInt(std::nan("")), 0);
}

TEST(Math, AnglesTakeTheShortWay) {
    EXPECT_FLOAT_EQ(Math::DeltaAngle(350, 10), 20);
    // From 10 to 350 the short way is 20 degrees down, so a step of 5 ends at 5, not 15.
    EXPECT_FLOAT_EQ(Math::MoveTowardsAngle(10, 350, 5), 5);
    EXPECT_FLOAT_EQ(Math::Repeat(-1, 3), 2);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Right, Vector2::Down), -90);
}

TEST(Math, SmoothDampArrivesWithinItsSpeedLimitAndNeverOvershoots) {
    float value = 0;
    float velocity = 0;
    for (int step = 0; step < 400; ++step) {
        // The velocity is carried from call to call through the reference. At speed 4 a step of
        // 0.02 covers at most 0.08, so 10 units need at least 125 of the 400 steps.
        const float next = Math::SmoothDamp(value, 10, velocity, 0.2f, 4, 0.02f);
        ASSERT_LE(next, 10);
        ASSERT_LE(next - value, 4 * 0.02f);
        value = next;
    }
    EXPECT_NEAR(value, 10, 1e-3);
}

TEST(Quaternion, EulerAnglesSurviveARoundTripAndTurnAboutZFirst) {
    // With X at 90 the Y and Z turns share an axis and cannot be told apart; the whole turn is
    // expected back in Y, with Z at 0.
    for (const Vector3 angles : {Vector3(0, 0, 270), Vector3(30, 200, 45), Vector3(300, 10, 0), Vector3(90, 40, 0)}) {
        ExpectNear(Quaternion::FromEuler(angles).Euler(), angles);
    }
    // Z first takes Right to Up, then X takes Up to Forward. In the other order X would leave
    // Right alone and the result would be Up.
    ExpectNear(Quaternion::FromEuler({90, 0, 90}) * Vector3::Right, Vector3::Forward);
}

TEST(Quaternion, TurnsBetweenDirectionsStayInThePlane) {
    // Opposite directions leave the axis open, and a turn about Z keeps flat things in their
    // plane.
    ExpectNear(Quaternion::FromToRotation(Vector3::Right, Vector3::Left).Euler(), {0, 0, 180});
    ExpectNear(Quaternion::LookRotation(Vector3::Forward, Vector3::Left).Euler(), {0, 0, 90});
    // From 350 to 30 is 40 degrees the short way, so halfway is 10, not 190.
    ExpectNear(Quaternion::Slerp(Quaternion::AroundZ(350), Quaternion::AroundZ(30), 0.5f).Euler(), {0, 0, 10});
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Right, Vector3::Zero), Quaternion::Identity);
}

TEST(Matrix4, ComposesScaleThenRotationThenPositionAndInverts) {
    const Matrix4 matrix = Matrix4::Compose({5, 0, 1}, Quaternion::AroundZ(90), {-2, 3, 1});
    // Scaling gives (-2, 3, 0), the quarter turn gives (-3, -2, 0), and adding the position gives
    // (2, -2, 1).
    ExpectNear(matrix.TransformPoint({1, 1, 0}), {2, -2, 1});
    ExpectNear((matrix.Inverse() * matrix).TransformPoint({7, 8, 9}), {7, 8, 9});
    // A scale of zero cannot be undone; the inverse then sends points to the origin and yields no
    // infinities.
    ExpectNear(Matrix4::Compose({1, 1, 1}, {}, {}).Inverse().TransformPoint({1, 2, 3}), {});
    // At 90 degrees the view is as wide as it is deep, so x = 10 at depth 10 lies on the edge, and
    // the far plane maps to 1.
    ExpectNear(Matrix4::Perspective(90, 1, 1, 10).ProjectPoint({10, 0, 10}), {1, 0, 1});
}

TEST(Color, ReadsEveryWrittenFormAndRefusesOthers) {
    // Each short digit is doubled, and ToHex leaves out the alpha of an opaque colour.
    EXPECT_EQ(Color::Parse("#f80")->ToHex(), "#FF8800");
    EXPECT_EQ(Color::Parse("#10203040")->ToHex(), "#10203040");
    EXPECT_EQ(Color::Parse("Red"), Color::Red);
    // "#-1-1-1" has the length of a six-digit colour, so it catches a reader that accepts signs;
    // "reddish" catches one that matches only the start of a name.
    for (const char* text : {"", "#", "#12345", "#ggg", "#-1-1-1", "ff8800", "reddish"}) {
        EXPECT_FALSE(Color::Parse(text)) << text;
    }
    const Hsv hsv = Color::Parse("#3380cc")->ToHsv();
    EXPECT_EQ(Color::FromHsv(hsv.H, hsv.S, hsv.V).ToHex(), "#3380CC");
}

TEST(Curve, FollowsItsTangentsAndHoldsItsEnds) {
    EXPECT_FLOAT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(1.5f), 12.5f);
    // With flat ends the curve is 3t² - 2t³, so 0.25 gives 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(9), 20);
    // An infinite tangent makes a step: the first value holds until the next key is reached.
    EXPECT_FLOAT_EQ((Curve{{{0, 1, 0, Math::Infinity}, {1, 2}}}.Evaluate(0.9f)), 1);
    EXPECT_FLOAT_EQ(Curve().Evaluate(1), 0);
}

TEST(Random, RepeatsFromASavedStateWhileSeedsGoTheirOwnWay) {
    Random::SeedRun(7);
    const int firstSeed = Random::NextSeed();
    const Random::State state = Random::SaveState();
    const float drawn = Random::Value();
    Random::RestoreState(state);
    // Restoring the state does not wind the seeds back, and taking a seed does not disturb the
    // draws, as the next check shows. Only SeedRun restarts the seeds.
    EXPECT_NE(Random::NextSeed(), firstSeed);
    EXPECT_EQ(Random::Value(), drawn);
    Random::SeedRun(7);
    EXPECT_EQ(Random::NextSeed(), firstSeed);

    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        seen.insert(Random::Range(-1, 2));
    }
    // The upper bound of an int range is left out. The draws follow SeedRun(7), so the outcome is
    // the same on each run.
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
}

TEST(Random, DrawsMadeAsideLeaveTheSequenceWhereItWas) {
    Random::SeedRun(7);
    const float first = Random::Value();
    const float second = Random::Value();
    Random::SeedRun(7);
    EXPECT_EQ(Random::Value(), first);
    {
        // The sequence is put back when this goes out of scope, so the inner braces are needed:
        // the next draw must come after them.
        const Random::Aside aside;
        Random::Value();
        Random::Range(0, 10);
    }
    EXPECT_EQ(Random::Value(), second);
}

}
}
