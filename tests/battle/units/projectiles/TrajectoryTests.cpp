/*
 * Fires projectiles that do not simply fly straight and compares their positions with values
 * worked out by hand. A test picks the projectile through Kind, passes its settings and options to
 * Launch as JSON, steps the battle and reads the shot's handle. The numbers rest on a step of 0.02
 * seconds, so 25 steps are half of a one-second lifetime.
 */
#include "ProjectileTest.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {

using TrajectoryTest = ProjectileTest;

constexpr const char* Rope = R"("Children": [
    {"Name": "LineSegment", "SpriteRenderer": {"Sprite": "Effects/Lane"}, "SpriteLineSegment": {}}],)";

TEST_F(TrajectoryTest, ABoomerangHitsOnBothWaysAndIsCaught) {
    Unit& enemy = SpawnEnemy({3, 0});
    // HitCount must exceed one, or the shot would be spent on the enemy at x = 3 before it could
    // come back through it.
    const auto shot = Launch({1, 0}, R"({"Speed": 10, "Lifetime": 0.5, "HitCount": 9})",
                             R"(["BoomerangProjectile::BoomerangInit"])", Kind("BoomerangProjectile"));
    StepSeconds(0.5f);
    EXPECT_TRUE(IsNear(shot->Position(), {5, 0}));
    Vector2 caughtAt{99, 99};
    shot->OnDestroyed.Add([&] { caughtAt = shot->Position(); });
    StepSeconds(1.5f);
    EXPECT_EQ(HitUnits, (std::vector<Unit*>{&enemy, &enemy}));
    EXPECT_TRUE(IsNear(caughtAt, Vector2::Zero, 0.25f));
}

TEST_F(TrajectoryTest, AMissileBulgesInProportionToItsShareOfTheRange) {
    // The fixture weapon's range is 10. A full-range shot passes (5, 1) at half time, and a
    // half-range shot passes (2.5, 0.5). The bulge may go to either side, hence the absolute
    // value.
    for (const float share : {1.0f, 0.5f}) {
        const auto shot = Launch({10 * share, 0}, R"({"MoveMode": "ToPointFixedLifetime", "Lifetime": 1})",
                                 R"([{"$type": "MissilesTrajectoryProjectile::MissilesTrajectory", "Side": 1}])",
                                 Kind("MissilesTrajectoryProjectile"));
        Step(25);
        EXPECT_TRUE(IsNear({shot->Position().X, std::abs(shot->Position().Y)}, {5 * share, share}));
        Step(25);
        EXPECT_TRUE(IsNear(shot->Position(), {10 * share, 0}));
    }
}

TEST_F(TrajectoryTest, AnArcLandsTwiceAsFarToItsSide) {
    const auto shot =
        Launch({1, 0}, R"({"Lifetime": 1})", R"([{"$type": "TrajectoryProjectile::Trajectory", "Up": 2, "Side": 1}])",
               Kind("TrajectoryProjectile"));
    Step(25);
    // The arc may fall to the left or the right, so its side is read from the shot and reused for
    // the landing point.
    const float side = Math::Sign(shot->Position().X);
    EXPECT_TRUE(IsNear(shot->Position(), {side, 2}));
    Step(25);
    EXPECT_TRUE(IsNear(shot->Position(), {2 * side, 0}));
}

TEST_F(TrajectoryTest, ACurveWithoutExtentOrWithoutItsOptionStaysSound) {
    // Aiming at the launch point gives a path of no length, so chord-based parameters have nothing
    // to divide by; a NaN position would fail the check below.
    const auto still =
        Launch({0, 0}, R"({"Lifetime": 1})",
               R"([{"$type": "MissilesTrajectoryProjectile::MissilesTrajectory", "Parametrization": "Chordal"}])",
               Kind("MissilesTrajectoryProjectile"));
    const auto straight = Launch({1, 0}, "2", "[]", Kind("TrajectoryProjectile"));
    Step(25);
    EXPECT_TRUE(IsNear(still->Position(), Vector2::Zero));
    EXPECT_TRUE(IsNear(straight->Position(), {1, 0}));
}

TEST_F(TrajectoryTest, AnOrbitSwingsOutCirclesAndSwingsIn) {
    Gun->Range = 3;
    const auto shot = Launch({1, 0}, R"({"Lifetime": 2})", R"(["MoveAroundProjectile::MoveAround"])",
                             Kind("MoveAroundLineSegmentProjectile", Rope));
    Step(5);
    EXPECT_NEAR(shot->Position().Magnitude(), 1, 0.01f);
    // A lap takes the lifetime of 100 steps: step 25 is a quarter turn at radius 3, and step 50 is
    // half a turn.
    Step(20);
    EXPECT_TRUE(IsNear(shot->Position(), {0, 3}));
    EXPECT_NEAR(shot->GetComponentInChildren<SpriteRenderer>()->Size.Y, 3, 0.01f);
    Step(25);
    EXPECT_TRUE(IsNear(shot->Position(), {-3, 0}));
    Step(45);
    EXPECT_NEAR(shot->Position().Magnitude(), 1, 0.01f);
    Kill(TheHero());
    Step();
    EXPECT_FALSE(IsFlying(shot));
}

TEST_F(TrajectoryTest, AnOrbitersViewShowsTheSpriteOfTheNearestDirection) {
    // The first direction is deliberately long. At step 18 the orbit is near 65 degrees, where an
    // unnormalised dot product would still favour Blade, by about 3.8 to 0.9.
    constexpr const char* view = R"("SpriteRenderer": {}, "RotateMoveAroundProjectile": {"Sequence": [
        {"Direction": [9, 0], "Sprite": "Projectiles/Blade"}, {"Direction": [0, 1], "Sprite": "Projectiles/Orb"}]},)";
    const auto shot = Launch({1, 0}, R"({"Lifetime": 2})", R"(["MoveAroundProjectile::MoveAround"])",
                             Kind("MoveAroundProjectile", view));
    for (const char* sprite : {"Projectiles/Blade", "Projectiles/Orb"}) {
        Step(9);
        EXPECT_EQ(shot->GetComponent<SpriteRenderer>()->Sprite, Assets::Require<Sprite>(sprite));
    }
}

TEST_F(TrajectoryTest, AFollowerHomesOnlyAfterItsAimPoint) {
    Unit& enemy = SpawnEnemy({4, 5});
    const auto original = Kind("FollowLineSegmentProjectile", Rope);
    constexpr const char* options = R"([{"$type": "FollowLineSegmentProjectile::FollowLineSegment", "Speed": 20}])";
    const auto shot = Launch({4, 0}, "10", options, original, enemy);
    const auto aimless = Launch({4, 0}, "10", options, original);
    Step(19);
    EXPECT_TRUE(IsNear(shot->Position(), {3.8f, 0}));
    EXPECT_FALSE(aimless);
    // One step finishes the way to (4, 0), then 5 units at speed 20 take 0.25 seconds, which fits
    // in these 0.3 seconds.
    Step(15);
    EXPECT_EQ(HitUnits, std::vector<Unit*>{&enemy});
}

}

}
