/*
 * Checks the noise sampler, the tweens that add noise to a movement or a value, and the damper
 * that turns a rotation toward a goal. Samplers are tested first by value, range and seed. The
 * tween tests then use the same sampler as their yardstick, comparing a moved object with what Get
 * returns for the same point. Tests that need time to pass run simulated seconds, while the damper
 * is stepped by direct calls to Update.
 */
#include "core/math/QuaternionCriticalDamper.h"
#include "core/math/TweenNoise.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using NoiseTest = EngineTest;

TEST_F(NoiseTest, EveryKindIsSmoothAndFillsItsRange) {
    for (int type = 0; type <= static_cast<int>(NoiseType::Value); ++type) {
        for (const FractalType fractal :
             {FractalType::None, FractalType::FBm, FractalType::Ridged, FractalType::PingPong}) {
            const NoiseSampler noise({.NoiseType = static_cast<NoiseType>(type),
                                      .RotationType3D = RotationType3D::ImproveXYPlanes,
                                      .FractalType = fractal});
            // Packs the two-dimensional noise into X and the three-dimensional noise into Y, so
            // that each check below covers both. The unequal factors keep the walk off the axes
            // and diagonals.
            const auto sample = [&](float at) {
                return Vector2{noise.Get(Vector2{at, at * 0.37f}), noise.Get(Vector3(at, at * 0.37f, -at * 0.61f))};
            };
            Vector2 low = Vector2::One;
            Vector2 high = -Vector2::One;
            for (float at = -40.0f; at < 40.0f; at += 0.05f) {
                const Vector2 value = sample(at);
                // A step of 0.001 may move the result by less than 0.1, which catches jumps at the
                // borders of noise cells.
                ASSERT_LT(Vector2::Distance(value, sample(at + 0.001f)), 0.1f) << type << " at " << at;
                low = Vector2::Min(low, value);
                high = Vector2::Max(high, value);
            }
            EXPECT_GT(std::min(low.X, low.Y), -1.1f) << type;
            EXPECT_LT(std::max(high.X, high.Y), 1.1f) << type;
            // The span must be wide in both components; a sampler that returned a constant would
            // pass the limits above but fail here.
            EXPECT_GT(std::min(high.X - low.X, high.Y - low.Y), 0.35f) << type;
        }
    }
}

TEST_F(NoiseTest, SamplersDifferBySeedAndOffsetTheirComponents) {
    NoiseSampler first({.Frequency = 2.0f});
    NoiseSampler second({.Frequency = 2.0f});
    // Without a given seed, two samplers with equal settings must still differ. SetSeed then makes
    // them agree, which lets the second serve as reference for the first.
    EXPECT_NE(first.Get(0.3f), second.Get(0.3f));
    first.SetSeed(4);
    second.SetSeed(4);
    const AllocationCounter allocations;
    const Vector3 sample = first.Get3D(0.3f);
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(sample.X, second.Get(0.3f));
    // Y and Z are the same noise read at a fixed distance along a second axis, so one seed yields
    // three components that do not move together.
    EXPECT_NEAR(sample.Y, second.Get(Vector2{0.3f, -178.36f}), 1e-2f);
    EXPECT_NEAR(sample.Z, second.Get(Vector2{0.3f, 484.12f}), 1e-2f);
    // Normalizing maps -1..1 to 0..4 here: 4 * (X + 1) / 2, which is 2 * (X + 1).
    EXPECT_FLOAT_EQ(first.GetNormalized(0.3f, 4.0f), 2.0f * (sample.X + 1.0f));
    const Vector3 plain = NoiseSampler().Get3D(30.0f);
    EXPECT_EQ(plain.X, plain.Z);
}

TEST_F(NoiseTest, TheBumpHasLimitValuesAtTheEdges) {
    // Progress 0.125 is halfway up the rise from 0 to 0.25 and gives 0.5. In the last two rows the
    // start is 0 or the end is 1, so that side has no slope; the value there is 1, where a plain
    // division would be 0 / 0.
    const float cases[][4] = {
        {0.5f, 0.25f, 0.75f, 1}, {0.125f, 0.25f, 0.75f, 0.5f}, {1, 0.25f, 0.75f, 0}, {0, 0, 1, 1}, {1, 0, 1, 1}};
    for (const auto& [progress, start, end, expected] : cases) {
        EXPECT_EQ(NoiseUtils::NormalizedBump(progress, start, end), expected);
    }
}

TEST_F(NoiseTest, WindowedTweensWobbleAndEndExactly) {
    const NoiseSampler noise({.Frequency = 3.3f});
    const NoiseWindow window{0.2f, 0.8f};
    Transform& mover = SceneObject::Create("Mover")->GetTransform();
    Transform& diver = SceneObject::Create("Diver")->GetTransform();
    NoiseUtils::DOMoveWithNormalNoise(mover, {4, 0, 0}, noise, 1.0f, Vector3::Forward, 1.0f, window)
        ->SetEase(Ease::Linear);
    NoiseUtils::DOScaleUniformNoise(mover, noise, 0.5f, 1.0f, window);
    NoiseUtils::DOLocalBezierSegmentWithNormalNoise(diver, {0, 0, 4}, 1.0f, {}, {}, noise, 1.0f, Vector3::Forward,
                                                    window);
    RunSeconds(0.5f);
    EXPECT_NEAR(mover.Position().X, 2.0f, 1e-3f);
    // Progress 0.5 lies inside the window, so the noise has full strength. The sideways direction
    // is the cross product of the movement along X with Forward, which is -Y; hence the minus
    // sign.
    EXPECT_NEAR(mover.Position().Y, -noise.Get(0.5f), 1e-3f);
    EXPECT_NE(mover.LocalScale().X, 1.0f);
    EXPECT_EQ(mover.LocalScale().X, mover.LocalScale().Z);
    // This path runs along Forward itself, so the cross product is zero and there is no direction
    // to wobble in.
    EXPECT_EQ(diver.Position().XY(), Vector2::Zero);
    RunSeconds(0.5f);
    // Exact equality is meant: at progress 1 the window has taken the noise down to zero, so no
    // remainder may be left in position or scale.
    EXPECT_EQ(mover.Position(), Vector3(4, 0, 0));
    EXPECT_EQ(mover.LocalScale(), Vector3::One);
    EXPECT_EQ(diver.Position(), Vector3(0, 0, 4));
}

TEST_F(NoiseTest, AValueTweenKeepsTheValueFromWhenItWasMade) {
    const NoiseSampler noise(NoiseSettings{});
    float value = 5.0f;
    TweenNoise::Noise([&] { return value; }, Tweens::Setter<float>([&](float now) { value = now; }), noise, 2.0f, 0.7f);
    // Written after the tween was made and before it first runs. The result below is still built
    // on 5, so the starting value is read at creation and not at the first update.
    value = 100.0f;
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(value, 5.0f + noise.Get(0.7f, 2.0f));
}

TEST_F(NoiseTest, TheDamperTakesTheShortWayWithoutOvershooting) {
    RunFrames();
    Utils::Math::QuaternionCriticalDamper damper(0.15f);
    // A turn of -270 degrees is the same rotation as +90, so the angle must climb from 0 to 90 and
    // not run backward.
    damper.SetGoal(Quaternion::AroundZ(-270.0f));
    float angle = 0.0f;
    const AllocationCounter allocations;
    for (int step = 0; step < 25; ++step) {
        damper.Update();
        const float next = damper.Value.Euler().Z;
        // std::exchange stores the new angle and hands back the previous one, so each step must be
        // strictly larger than the last.
        ASSERT_GT(next, std::exchange(angle, next));
        ASSERT_LE(next, 90.0f);
    }
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_GT(angle, 88.0f);
    // With no time left to reach the goal, a single update must land on it, without dividing by
    // zero.
    damper.SetTimeToGoal(0.0f);
    damper.Update();
    EXPECT_NEAR(damper.Value.Euler().Z, 90.0f, 1e-2f);
}

}
}
