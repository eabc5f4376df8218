/*
 * Swings a melee zone and checks whom it hits, how damage falls from hit to hit and which units
 * the zone forgets. The zone notices units even while disabled, so a swing can strike those
 * already inside at the moment it is enabled. The same zone serves several swings: Destroy ends
 * one and Swing starts the next. The last test covers the collider between wielder and weapon tip.
 */
#include "ProjectileTest.h"
#include "battle/units/projectiles/MeleeProjectile.h"
#include "battle/units/weapons/MeleeWeaponConfig.h"

namespace game {

namespace {

class MeleeZoneTest : public ProjectileTest {
protected:
    Handle<MeleeProjectile> Zone;

    void SetUp() override {
        Begin();
        Zone = SpawnWith<MeleeProjectile>(R"({"CircleCollider": {"IsTrigger": true, "Radius": 4}, "MeleeTargets": {},
                                              "MeleeProjectile": {"Enabled": false, "TargetsList": ["."]}})");
    }

    void Swing(int hitCount) {
        const auto config = New<MeleeWeaponConfig>();
        config->Damage = 400;
        config->HitCount = hitCount;
        config->ReduceDamageByHit = 50;
        Zone->Init(Aim({1, 0}), *config);
        RecordHits(*Zone);
        // Enabled last because units already in the zone are hit at once; recording must be in
        // place by then.
        Zone->SetEnabled(true);
    }
};

TEST_F(MeleeZoneTest, ASwingSpendsItsHitsAtOnceAndInterruptsTheAttack) {
    for (const float y : {-2.0f, 0.0f, 2.0f}) {
        SpawnEnemy({2, y});
    }
    Step();
    Swing(2);
    Step(3);
    // Three enemies are in reach but two hits are spent, the second with half the damage of the
    // first.
    EXPECT_EQ(HitDamages, (std::vector<float>{40, 20}));
    EXPECT_EQ(Gun->Interruptions, 1);
}

TEST_F(MeleeZoneTest, EachSwingHitsEachUnitOnceAndNeverTheWielder) {
    Swing(9);
    Unit& latecomer = SpawnEnemy({2, 0});
    Step(5);
    EXPECT_EQ(HitUnits, std::vector<Unit*>{&latecomer});

    // Ends the swing but keeps the zone usable, and the next swing may hit the same unit again.
    Zone->Destroy();
    Swing(9);
    EXPECT_EQ(HitUnits.size(), 2);

    Zone->Destroy();
    // Moves the enemy out of the radius of 4 and gives physics time to notice, so the third swing
    // finds nobody.
    latecomer.Transform->Teleport({9, 0});
    Step(2);
    Swing(9);
    EXPECT_EQ(HitUnits.size(), 2);
}

TEST_F(MeleeZoneTest, UnitsThatDiedOrWereRemovedLeaveTheZone) {
    Unit& killed = SpawnEnemy({2, 1});
    Unit& removed = SpawnEnemy({2, -1});
    Step();
    Kill(killed);
    TheBattle().DestroyUnit(removed);
    Step(2);
    Swing(9);
    EXPECT_TRUE(HitUnits.empty());
}

TEST_F(MeleeZoneTest, TheCompensatorSpansFromTheWielderToTheTip) {
    const auto compensator = SpawnWith<MeleeProjectileRangeCompensator>(R"({"MeleeProjectileRangeCompensator": {},
        "Children": [{"Name": "Compensate", "CapsuleCollider": {"IsTrigger": true}},
                     {"Name": "UpPointTransform", "Position": [5, 1]}]})");
    compensator->SetBasePoint({1, 1});
    // The capsule runs from the base at (1, 1) to the tip at (5, 1): points just inside both ends
    // belong to it, while one 0.4 above the line does not.
    EXPECT_TRUE(compensator->Compensate->OverlapPoint({1.1f, 1}));
    EXPECT_TRUE(compensator->Compensate->OverlapPoint({4.9f, 1}));
    EXPECT_FALSE(compensator->Compensate->OverlapPoint({3, 1.4f}));
}

}

}
