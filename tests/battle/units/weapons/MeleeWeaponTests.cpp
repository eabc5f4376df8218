/*
 * Follows melee attacks of the hero from the start of the animation to the damage. The animation's
 * events switch the weapon's projectile on and off, and while it is on it hurts the targets it
 * meets, 10 health a hit from their 1000. Most tests let time pass and compare health, recorded
 * shots and the projectile's state; some call the attack by hand with no target around, so that
 * the weapon does not start attacks of its own. The last two check that unusable content is
 * refused.
 */
#include "battle/units/projectiles/MeleeProjectile.h"
#include "battle/units/weapons/MeleeWeaponConfig.h"
#include "battle/units/weapons/RangedWeaponConfig.h"
#include "battle/units/weapons/SlashAnimation.h"
#include "battle/units/weapons/WeaponAnimations.h"
#include "battle/units/weapons/WeaponTest.h"

namespace game {
namespace {

using MeleeWeaponTest = WeaponTest;

// Works just for views whose attack animation is a slash, since the result of the cast is
// dereferenced unchecked. The club further down uses a recoil instead.
SlashAnimation& SlashOf(const MeleeWeapon& sword) {
    return *Cast<SlashAnimation>(sword.View->AttackAnimation);
}

TEST_F(MeleeWeaponTest, ASwingHitsWhatLiesOnItsArcOnceAndComesToRest) {
    MeleeWeapon& sword = GiveSword();
    std::string moments;
    sword.MeleeAnimations->StartAttackAnimationEvent.Add([&] { moments += "start "; });
    sword.MeleeAnimations->StartDamageEvent.Add([&] { moments += "on "; });
    sword.MeleeAnimations->StopDamageEvent.Add([&] { moments += "off "; });
    sword.MeleeAnimations->EndAttackAnimationEvent.Add([&] { moments += "end"; });
    Unit& ahead = SpawnTarget({1.8f, 0});
    Unit& beside = SpawnTarget({1.5f, -1.5f});
    Unit& behind = SpawnTarget({-2.2f, 0});
    StepSeconds(0.9f);

    // The four events come once and in this order, so the 0.9 s hold one complete swing, and the
    // losses of 10 below come from a single hit per target.
    EXPECT_EQ(moments, "start on off end");
    EXPECT_EQ(ahead.Health->Health, 990);
    EXPECT_EQ(beside.Health->Health, 990);
    EXPECT_EQ(behind.Health->Health, 1000);
    EXPECT_FALSE(sword.Projectile()->IsEnabled());
    // The slash moves the view away from its place during the swing, so it has to be back at its
    // local origin.
    EXPECT_NEAR(SlashOf(sword).GetTransform().LocalPosition().Magnitude(), 0, 1e-5f);
}

TEST_F(MeleeWeaponTest, SpendingItsHitsCutsTheSwingShort) {
    MeleeWeapon& sword = GiveSword(R"("HitCount": 1)");
    Unit& ahead = SpawnTarget({1.8f, 0});
    Unit& beside = SpawnTarget({1.5f, -1.5f});
    // Waits for the hit itself, because the single allowed hit is what ends the swing. The second
    // target lies on the same arc and would have been hit in the first test's full swing.
    ASSERT_TRUE(StepUntil([&] { return ahead.Health->Health < 1000; }));
    StepSeconds(0.14f);
    EXPECT_FALSE(SlashOf(sword).IsPlaying());
    EXPECT_EQ(beside.Health->Health, 1000);
}

TEST_F(MeleeWeaponTest, ASwingSpeedsUpToFitTheFireTime) {
    GiveSword(R"("Firerate": 0.2)");
    SpawnTarget({1.8f, 0});
    StepSeconds(0.6f);
    // Swings follow each other about every 0.2 s, and the strike comes 0.08 s into the first one.
    ExpectShotsAt({0.08f, 0.29f, 0.5f});
}

TEST_F(MeleeWeaponTest, ASwingThatReplacesAnotherStrikesAtItsOwnMoment) {
    MeleeWeapon& sword = GiveSword();
    // The bonus applies to the second shot, so the attack value tells which swing a recorded shot
    // belongs to: 0 for the first, 5 for the second.
    sword.AddShootModifier(
        Parse<WeaponShootModifier>(R"({"ToShoot": 2, "StatBonuses": [{"Stat": "Attack", "Value": 5}]})"));
    sword.Attack(1, {});
    StepSeconds(0.16f);
    sword.Attack(2, {});
    EXPECT_EQ(Shots.size(), 1u);
    // Right after the replacement the projectile is off: the new swing must not inherit the damage
    // phase of the old one.
    EXPECT_FALSE(sword.Projectile()->IsEnabled());

    StepSeconds(0.16f);
    ASSERT_EQ(Shots.size(), 2u);
    // With no targets passed in, the shot points to the right.
    EXPECT_EQ(Shots[0].Context.TargetPoint, Vector2::Right);
    EXPECT_EQ(Shots[0].Context.BonusStats->Attack, 0);
    EXPECT_EQ(Shots[1].Context.BonusStats->Attack, 5);
    EXPECT_TRUE(sword.Projectile()->IsEnabled());
    // Stopping in the middle of the damage phase has to switch the projectile off too, or it would
    // go on hurting.
    sword.StopAttack();
    EXPECT_FALSE(sword.Projectile()->IsEnabled());
}

TEST_F(MeleeWeaponTest, AJabThatOutrunsItsRecoilLosesNoStrike) {
    // The template must exist before a weapon names it as its view.
    AddContent("templates/Club.json", R"({
      "MeleeWeaponView": { "AttackAnimation": "Head", "Projectile": "Head" },
      "Children": [{ "Name": "Head", "Layer": "EnemyTrigger", "CircleCollider": { "IsTrigger": true, "Radius": 0.5 },
        "MeleeTargets": {}, "MeleeProjectile": { "Enabled": false, "TargetsList": ["."] }, "WeaponAnimationEvents": {},
        "RecoilAnimation": { "Events": ".", "View": ".", "RecoilDistance": 0.2 } }]})");
    MeleeWeapon& club = GiveSword(R"("View": "Club", "Firerate": 0.05)");
    SpawnTarget({1.8f, 0});
    StepSeconds(1);
    // An interval of 0.05 s allows about 20 attacks in a second. The lower bound proves that
    // attacks really overlapped, and the next check that none went without its strike.
    EXPECT_GT(club.ShootsCount, 10);
    EXPECT_EQ(std::ssize(Shots), club.ShootsCount);
}

TEST_F(MeleeWeaponTest, ItReachesFromItsOwnerAsFarAsTheHerosRange) {
    MeleeWeapon& sword =
        GiveSword(R"("AttackFromUnitPosition": true, "UseCustomPosition": true, "CustomPosition": [-3, 0])");
    // The weapon sits at x = -3, but its reach is measured from the owner at the origin. 3.2 is
    // just too far until the hero's range grows by 50 percent.
    Unit& enemy = SpawnTarget({3.2f, 0});
    StepSeconds(0.5f);
    EXPECT_TRUE(Shots.empty());
    TheHero().Stats->AddValue(HeroStatType::AttackRange, 50);
    StepSeconds(0.6f);
    EXPECT_EQ(enemy.Health->Health, 990);

    Transform& body = TheHero().Transform->RoutinesOwner->GetTransform();
    EXPECT_TRUE(body.Find("NearestEnemyToHero"));
    TheHero().RemoveWeapon(*sword.Config);
    // The helper object under the hero's body belongs to the weapon and is gone a step after its
    // removal.
    Step();
    EXPECT_FALSE(body.Find("NearestEnemyToHero"));
}

TEST_F(MeleeWeaponTest, AFakeSwingDealsNothing) {
    MeleeWeapon& sword = GiveSword();
    sword.PlayFakeAttackAnimation({});
    StepSeconds(0.2f);
    // The slash has visibly moved 2 units out, so the swing did play and the missing shots are not
    // due to a missing animation.
    EXPECT_NEAR(SlashOf(sword).GetTransform().LocalPosition().Magnitude(), 2, 1e-4f);
    StepSeconds(0.3f);
    EXPECT_TRUE(Shots.empty());
}

// Either kind of weapon hurts only through its projectile's actions, so one without them has to be refused.
TEST_F(MeleeWeaponTest, AWeaponWhoseHitsHurtNobodyFailsTheContentCheck) {
    MeleeWeaponConfig& sword = *GiveSword().MeleeConfig;
    RangedWeaponConfig& gun = *GiveGun().RangeConfig;
    // Both configs pass at first, so the failures below can be put down to the missing action.
    EXPECT_NO_THROW(sword.CheckContent());
    EXPECT_NO_THROW(gun.CheckContent());
    sword.ProjectileInitAction = nullptr;
    gun.ProjectileInitAction = nullptr;
    EXPECT_ANY_THROW(sword.CheckContent());
    EXPECT_ANY_THROW(gun.CheckContent());
    sword.Damage = 0.0f;
    gun.Damage = 0.0f;
    EXPECT_NO_THROW(sword.CheckContent()) << "a weapon that deals no damage needs no such action";
    EXPECT_NO_THROW(gun.CheckContent());
}

TEST_F(MeleeWeaponTest, ASwingWithoutDamageTimesFailsTheContentCheck) {
    SlashAnimation& slash = SlashOf(GiveSword());
    EXPECT_NO_THROW(slash.CheckContent());
    // The damage phase would end before it begins.
    slash.StopDamageTime = slash.StartDamageTime / 2.0f;
    EXPECT_ANY_THROW(slash.CheckContent());
    // The stop time now lies after the start again, so this failure comes from the negative start
    // alone.
    slash.StartDamageTime = -1.0f;
    EXPECT_ANY_THROW(slash.CheckContent());
}

}
}
