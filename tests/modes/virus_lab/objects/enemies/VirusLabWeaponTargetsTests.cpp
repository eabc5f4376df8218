/*
 * Checks how several weapons share out the enemies inside one trigger. Each weapon has a finder
 * registered with the shared targeting, enemies enter the trigger by hand, and a world step passes
 * before the targets are read. The first registration creates the trigger and the last removal
 * takes it away together with the known targets, so the radius is set only while a finder is
 * registered.
 */
#include "battle/fixture/BattleTest.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/CirlceUnitsTrigger.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/weapons/IProjectileWeapon.h"
#include "battle/units/weapons/Weapon.h"
#include "engine/physics/Colliders.h"
#include "modes/virus_lab/objects/enemies/VirusLabFindTargetNearest.h"
#include "modes/virus_lab/objects/enemies/VirusLabWeaponTargets.h"

#include <vector>

namespace game {
namespace {

/// The hero with three pistols, each with a finder of the shared targeting, and enemies that the test lets into the
/// trigger by hand.
class VirusLabWeaponTargetsTest : public BattleTest {
protected:
    Ref<VirusLabWeaponTargets> Targets = New<VirusLabWeaponTargets>();
    // Keeps the finders alive for the test, as registration is given plain references, and lets a
    // test name a weapon by its order of registration.
    std::vector<Ref<VirusLabFindTargetNearest>> Finders;

    void SetUp() override {
        StartBattle();
        for (int i = 0; i < 3; ++i) {
            AddFinder();
        }
        Targets->SetRadius(8.0f);
    }

    VirusLabFindTargetNearest& AddFinder() {
        IProjectileWeapon* weapon = Cast<IProjectileWeapon>(&GivePistol());
        const Ref<VirusLabFindTargetNearest> finder = New<VirusLabFindTargetNearest>();
        finder->Weapon = weapon;
        Targets->Register(*finder, *weapon);
        Finders.push_back(finder);
        return *finder;
    }

    Unit& EnemyAt(float distance) {
        // Distance runs along the x axis from the hero, so a smaller number is a nearer enemy.
        Unit& enemy = SpawnEnemy(TheHero().Transform->Position + Vector2{distance, 0.0f});
        Targets->TriggerEnter(enemy);
        return enemy;
    }

    Unit* TargetOf(int finder) { return Targets->GetTarget(*Finders[static_cast<size_t>(finder)]).Get(); }
};

TEST_F(VirusLabWeaponTargetsTest, WeaponsSpreadNearestFirstAndKeepTheirTargets) {
    Unit& near = EnemyAt(2.0f);
    Unit& far = EnemyAt(4.0f);
    Step();

    EXPECT_EQ(TargetOf(0), &near);
    EXPECT_EQ(TargetOf(1), &far);
    EXPECT_EQ(TargetOf(2), &near) << "with no enemy left over, the third weapon shares the nearest";
    EXPECT_TRUE(Targets->HasTarget());

    // The first two weapons hold an enemy each, and only the third doubles up on one. It alone is
    // free to move when an enemy without a weapon appears.
    Unit& middle = EnemyAt(3.0f);
    Step();
    EXPECT_EQ(TargetOf(0), &near);
    EXPECT_EQ(TargetOf(1), &far) << "a nearer newcomer does not take a weapon off a valid target";
    EXPECT_EQ(TargetOf(2), &middle) << "the shared weapon moves to the enemy nobody aims at";

    // The living enemies, at 3 and 4, are both taken by the other weapons. The first weapon has
    // none to itself and doubles up on the nearer one, at 3.
    Kill(near);
    Step();
    EXPECT_EQ(TargetOf(0), &middle) << "the freed weapon shares the nearest living enemy";
    EXPECT_FALSE(Targets->IsTargetCandidate(near));
}

TEST_F(VirusLabWeaponTargetsTest, TheTriggerLivesWhileAWeaponIsRegistered) {
    ASSERT_TRUE(Targets->Trigger);
    EXPECT_FLOAT_EQ(Targets->Collider->Radius(), 8.0f);
    EnemyAt(2.0f);

    // All three finders have to go: the trigger serves them together and falls with the last one.
    for (const Ref<VirusLabFindTargetNearest>& finder : Finders) {
        Targets->Unregister(*finder);
    }
    EXPECT_FALSE(Targets->Trigger);
    EXPECT_TRUE(Targets->Targets.empty());
    EXPECT_FALSE(Targets->HasTarget());

    AddFinder();
    ASSERT_TRUE(Targets->Trigger) << "a weapon added later makes a new trigger";
    Targets->SetRadius(5.0f);
    EXPECT_FLOAT_EQ(Targets->Collider->Radius(), 5.0f);
}

}
}
