/*
 * Fires beams along a line and checks whom they hit, when they hit and how long they stay. Fire
 * creates a beam, sets it up and starts recording; the hits then arrive as the battle is stepped,
 * or when a later shot finishes the beam early. The last test covers the sheet animation of the
 * view on its own.
 */
#include "ProjectileTest.h"
#include "battle/units/projectiles/BeamProjectile.h"
#include "battle/units/projectiles/DirectProjectileTargeting.h"
#include "battle/units/projectiles/LineRendererBeamView.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Templates.h"

namespace game {

namespace {

class BeamTest : public ProjectileTest {
protected:
    Handle<BeamProjectile> Fire(const ProjectileInitContext& context, float delay, float hold = 0,
                                BeamProjectile::LengthMode length = BeamProjectile::LengthMode::ToTarget) {
        const auto beam = Battle::Instantiate(Templates::Load<BeamProjectile>("Projectiles/Beam"), Vector2::Zero);
        beam->Setup(context, 0.5f, {}, length, delay, hold);
        // Recording starts after Setup, so a hit made inside Setup would be missing from HitUnits.
        RecordHits(*beam);
        return beam;
    }
};

TEST_F(BeamTest, AfterItsDelayItHitsTheTargetAndAllBeforeIt) {
    Unit& between = SpawnEnemy({3, 0.6f});
    Unit& target = SpawnEnemy({6, 0});
    SpawnEnemy({8, 0});
    SpawnEnemy({3, -2});
    const auto beam = Fire(Aim({6, 0}, target), 0.5f, 0.3f);
    // Stops just short of the 0.5 delay; the next 0.08 carries the beam past it.
    StepSeconds(0.46f);
    EXPECT_TRUE(HitUnits.empty());
    StepSeconds(0.08f);
    EXPECT_EQ(HitUnits, (std::vector<Unit*>{&target, &between}));
    // The hold of 0.3 adds nothing after the longer delay: the beam is already gone 0.54 after the
    // shot.
    EXPECT_FALSE(beam);
}

TEST_F(BeamTest, WithoutATargetItReachesItsPointOrItsRange) {
    Unit& far = SpawnEnemy({8, 0});
    Fire(Aim({4, 0}), 0);
    Step();
    EXPECT_TRUE(HitUnits.empty());
    // The same aim as before, but the beam now runs on past its point at 4 and meets the enemy at
    // 8.
    Fire(Aim({4, 0}), 0, 0, BeamProjectile::LengthMode::ToRange);
    Step();
    EXPECT_EQ(HitUnits, std::vector<Unit*>{&far});
}

TEST_F(BeamTest, AChainGoesAsFarAsItsHitCountAndIsHeld) {
    const std::vector<Unit*> chain{&SpawnEnemy({4, 0}), &SpawnEnemy({4, 3})};
    SpawnEnemy({4, 6});
    const auto beam = Fire(Aim({4, 0}, chain[0]), 0, 0.3f);
    // Two hits are spent on the first two enemies, so the third is spared although it stands 3
    // from the second, within the jump range of 4.
    beam->HitCount = 2;
    DirectProjectile::ChangeTargetOnHit ricochet;
    ricochet.NextTargetInRange = 4;
    ricochet.Apply(*beam, beam->Context);
    StepSeconds(0.2f);
    EXPECT_EQ(HitUnits, chain);
    const std::vector<Vector3>& drawn = beam->GetComponent<LineRenderer>()->Positions;
    ASSERT_EQ(drawn.size(), 19);
    // Index 9 is the middle of the 19 points and lies on the first enemy, where the beam turns.
    EXPECT_TRUE(IsNear(drawn[9].XY(), {4, 0}));
    StepSeconds(0.2f);
    EXPECT_FALSE(beam);
}

TEST_F(BeamTest, ANewShotFinishesTheBeamsOfTheLastOne) {
    Unit& enemy = SpawnEnemy({4, 0});
    Fire(Aim({4, 0}, enemy, 3), 5);
    Fire(Aim({4, 0}, enemy, 3), 5);
    EXPECT_TRUE(HitUnits.empty());
    // A new shoot index finishes the two beams of index 3, which hit at once instead of waiting
    // for their delay of 5. Beams that share an index leave each other alone.
    const auto last = Fire(Aim({4, 0}, enemy, 4), 5);
    EXPECT_EQ(HitUnits.size(), 2);

    // Removing the gun ends the waiting beam without a hit.
    Gun->Removed = true;
    Step();
    EXPECT_FALSE(last);
    EXPECT_EQ(HitUnits.size(), 2);
}

TEST_F(BeamTest, TheViewPlaysItsSheetRowByRow) {
    const auto view = SpawnWith<LineRendererBeamView>(
        R"({"LineRenderer": {}, "LineRendererBeamView": {"AnimateSheet": true, "Columns": 4, "Rows": 2}})");
    view->Init();
    view->SetBeam(Vector3::Zero, Vector3::Right);
    StepSeconds(0.54f);
    // The first two numbers are the size of a cell, 1/4 by 1/2; the last two are its offset, here
    // two columns along.
    EXPECT_EQ(view->Line->CurrentMaterial().GetVector("_MainTex_ST"), (Vector4{0.25f, 0.5f, 0.5f, 0}));
}

}

}
