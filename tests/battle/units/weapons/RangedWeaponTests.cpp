/*
 * Drives the hero's guns through simulated time and compares the recorded shots: when they were
 * fired, with which index and with which context. A gun gathers its fire time, looks for a target,
 * may play an attack animation, and then launches one projectile or a spaced volley. The tests
 * cover that path with clips, locks, several weapons of a kind, stats, modifiers and views, and
 * also what must stop or finish when a weapon is removed. Where an exact shot matters, they call
 * the attack or the projectile creation directly.
 */
#include "battle/units/projectiles/DirectProjectile.h"
#include "battle/units/weapons/WeaponAim.h"
#include "battle/units/weapons/WeaponAnimations.h"
#include "battle/units/weapons/WeaponRangeView.h"
#include "battle/units/weapons/WeaponShootModifier.h"
#include "battle/units/weapons/WeaponTest.h"
#include "engine/animation/Animator.h"
#include "presentation/animation/AnimationPlayer.h"
#include "support/AllocationCounter.h"

namespace game {
namespace {

using RangedWeaponTest = WeaponTest;

TEST_F(RangedWeaponTest, WaitsLoadedForATargetAndKillsIt) {
    GiveGun();
    Unit& enemy = SpawnEnemy({15, 0});
    // The enemy at 15 is out of reach, but the gun goes on loading. Once the enemy is near, the
    // first shot therefore comes within two steps.
    StepSeconds(1);
    EXPECT_TRUE(Shots.empty());
    enemy.Transform->Teleport({0, 5});
    Step(2);
    EXPECT_EQ(Shots.size(), 1u);
    EXPECT_TRUE(StepUntil([&] { return enemy.Health->IsDead; }, 1.5f));
    EXPECT_EQ(Shots.size(), 3u);
}

TEST_F(RangedWeaponTest, AFullClipIsFollowedByTheReload) {
    GiveGun(R"({"ClipSize": 3, "ReloadTime": 2})");
    SpawnTarget({5, 0});
    StepSeconds(4.3f);
    // The reload is followed by a normal wait: 1.5 + 2 + 0.5 = 4. The index starts again at 1 with
    // the new clip.
    ExpectShotsAt({0.5f, 1, 1.5f, 4}, 0.09f);
    EXPECT_EQ(ShootIndices(), (std::vector{1, 2, 3, 1}));
}

TEST_F(RangedWeaponTest, AVolleyIsSpacedAndEndsWithTheWeapon) {
    // A first time equal to the fire time means the gun starts loaded, so the volley begins at
    // once and its four projectiles follow 0.1 s apart.
    RangedWeapon& gun = GiveGun(
        R"({"Firerate": 1, "FireFirstTime": 1, "PauseBetweenProjectiles": 0.1, "FindTarget": {"ProjectilesCount": 4}})");
    int launches = 0;
    gun.OnLaunchProjectileAction.Add([&] { ++launches; });
    SpawnTarget({5, 0});
    StepSeconds(0.9f);
    ExpectShotsAt({0.02f, 0.12f, 0.22f, 0.32f}, 0.07f);
    // The index counts attacks and not projectiles, so the volley shares one index and raises one
    // launch event.
    EXPECT_EQ(ShootIndices(), (std::vector{1, 1, 1, 1}));
    EXPECT_EQ(launches, 1);

    // The fifth shot opens the second volley. Removing the gun now must cancel the three
    // projectiles still to come.
    ASSERT_TRUE(StepUntil([&] { return Shots.size() == 5; }));
    TheHero().RemoveWeapon(*gun.Config);
    StepSeconds(1);
    EXPECT_EQ(Shots.size(), 5u);
}

TEST_F(RangedWeaponTest, ALockedOwnerHoldsFire) {
    GiveGun();
    SpawnTarget({5, 0});
    TheHero().AttackLocker.Lock("stun");
    StepSeconds(1);
    EXPECT_TRUE(Shots.empty());
    // Loading went on under the lock, so one step after the unlock is enough for a shot. The key
    // has to be the one that locked.
    TheHero().AttackLocker.Unlock("stun");
    Step();
    EXPECT_EQ(Shots.size(), 1u);
}

TEST_F(RangedWeaponTest, WeaponsOfOneKindTakeTurns) {
    RangedWeapon& first = GiveGun(R"({"Firerate": 0.9, "FireFirstTime": 0.9, "FireDesync": 1})");
    const Ref<Weapon> second = TheHero().AddWeapon(*first.Config);
    // The third weapon matters just for the spacing: three share the 0.9 s, so their turns are 0.3
    // s apart. The second is still silent at 0.28 s and has fired by 0.38 s.
    TheHero().AddWeapon(*first.Config);
    SpawnTarget({5, 0});
    StepSeconds(0.28f);
    EXPECT_EQ(first.ShootsCount, 1);
    EXPECT_EQ(Cast<RangedWeapon>(second)->ShootsCount, 0);
    StepSeconds(0.1f);
    EXPECT_EQ(Cast<RangedWeapon>(second)->ShootsCount, 1);
}

TEST_F(RangedWeaponTest, AThrownWeaponHidesUntilItsProjectileEndsEvenAcrossRemoval) {
    // Held by a Ref because the projectile count is read after the hero has given the weapon up.
    const Ref<RangedWeapon> gun = GiveGun(
        R"({"Firerate": 0.1, "ShowHideWeaponWhileProjectilesActive": true, "Config": {"Speed": 5, "Lifetime": 2}})");
    const Handle<WeaponView> view = gun->View;
    SpawnTarget({5, 0});
    StepSeconds(0.8f);
    // Despite a fire time of 0.1 s there is one shot: the projectile needs about a second for the
    // 5 units, and the weapon stays hidden and waits for it.
    EXPECT_EQ(Shots.size(), 1u);
    EXPECT_FALSE(view->GetSceneObject().IsActiveSelf());

    ASSERT_TRUE(StepUntil([&] { return Shots.size() == 2; }, 0.5f));
    // Removed with its second projectile in flight. The weapon must still learn of that
    // projectile's end, and its view must not be left behind.
    TheHero().RemoveWeapon(*gun->Config);
    StepSeconds(1.5f);
    EXPECT_FALSE(view);
    EXPECT_EQ(gun->AliveProjectilesCount, 0);
}

TEST_F(RangedWeaponTest, HeroStatsReachItWithItsOwnBonuses) {
    RangedWeapon& gun = GiveGun(R"({"Firerate": 1, "Range": 4, "Knockback": 2, "RangeView": "Battle/RangeCircle"})");
    // Created with false as the last argument, this one does not follow the hero's stats and keeps
    // its fire time of 1.
    const auto turret = Cast<RangedWeapon>(TheHero().AddWeapon(*gun.Config, -1, false));
    const Handle<WeaponRangeView> circle = gun.View->RangeView;
    gun.BonusStats->AttackRange = 10;
    TheHero().Stats->AddValue(HeroStatType::Firerate, 25);
    TheHero().Stats->AddValue(HeroStatType::AttackRange, 15);
    TheHero().Stats->AddValue(HeroStatType::Knockback, 50);
    // 25 percent more rate gives 1 / 1.25 = 0.8. The range adds the hero's 15 to the weapon's own
    // 10, so 4 * 1.25 = 5, and knockback is 2 * 1.5 = 3.
    EXPECT_FLOAT_EQ(gun.FireTime, 0.8f);
    EXPECT_FLOAT_EQ(turret->FireTime, 1);
    EXPECT_FLOAT_EQ(gun.GetRange(), 5);
    EXPECT_FLOAT_EQ(gun.GetKnockback(), 3);
    EXPECT_FLOAT_EQ(gun.GetCritMultiplier(), 2);

    Step(5);
    // The circle grows towards the new range of 5 and does not jump there, so after five steps it
    // is between 4 and 4.5.
    EXPECT_GT(circle->CurrentRange, 4);
    EXPECT_LT(circle->CurrentRange, 4.5f);
    StepSeconds(3);
    // The scale is a diameter, twice the range of 5.
    EXPECT_NEAR(circle->View->LocalScale().X, 10, 0.01f);

    TheHero().RemoveWeapon(*gun.Config);
    Step();
    EXPECT_FALSE(circle);
}

TEST_F(RangedWeaponTest, TheRarestModifierChoosesTheProjectileAndTheRestAddUp) {
    RangedWeapon& gun = GiveGun(R"({"CreateActions": [{"$type": "DirectProjectile::SetGhost", "IsGhost": false}]})");
    gun.AddShootModifier(Parse<WeaponShootModifier>(R"({"Id": "Second", "ToShoot": 2, "ProjectileConfig": {"Speed": 2},
        "StatBonuses": [{"Stat": "CritChance", "Value": 10}]})"));
    gun.AddShootModifier(Parse<WeaponShootModifier>(R"({"ToShoot": 4, "ProjectileConfig": {"Speed": 4},
        "StatBonuses": [{"Stat": "CritChance", "Value": 5}],
        "CreateActions": [{"$type": "DirectProjectile::SetGhost", "IsGhost": true},
                          {"$type": "DirectProjectile::SetHitCount", "Count": 9}]})"));
    // Creates the projectile of a given shot number directly, without waiting for the gun's
    // timing.
    const auto fire = [&](int index) {
        return Cast<DirectProjectile>(gun.CreateProjectile(index, {}, {.Point = {1, 0}}));
    };

    EXPECT_FLOAT_EQ(fire(3)->GetSpeed(), 20);
    EXPECT_FLOAT_EQ(fire(2)->GetSpeed(), 2);
    const Handle<DirectProjectile> fourth = fire(4);
    // Shot 4 is a multiple of both 2 and 4. The modifier with the larger interval supplies the
    // speed, while the crit bonuses add up to 10 + 5 = 15.
    EXPECT_FLOAT_EQ(fourth->GetSpeed(), 4);
    EXPECT_EQ(Shots.back().Context.BonusStats->CritChance, 15);
    EXPECT_EQ(fourth->HitCount, 9);
    // The gun's own ghost setting prevails over the modifier's action of the same type, and an
    // error is logged. The hit count has no rival and is applied.
    EXPECT_FALSE(fourth->IsGhost);
    EXPECT_TRUE(TakeError("!!!!!!"));

    // Removal goes by the id, after which shot 2 is back at the gun's own speed.
    gun.RemoveShootModifier("Second");
    EXPECT_FLOAT_EQ(fire(2)->GetSpeed(), 20);
}

TEST_F(RangedWeaponTest, TheViewTurnsToItsTargetAndStaysUpright) {
    RangedWeapon& gun = GiveGun(R"({"View": "Tests/Weapons/Gun", "Firerate": 100})");
    SpawnTarget({-3, 3});
    Step(2);
    Vector2 muzzle;
    ASSERT_TRUE(gun.TryGetAttackPoint(muzzle));
    // The target at (-3, 3) lies at 135 degrees. Facing left mirrors the view, and its up
    // direction must still point upwards or the gun would be drawn upside down.
    EXPECT_NEAR(muzzle.Heading(), 135, 0.1f);
    EXPECT_EQ(gun.Aim->FacingDirection, -1);
    EXPECT_GT(gun.View->GetTransform().TransformVector(Vector3::Up).Y, 0);
}

TEST_F(RangedWeaponTest, ARecoilKicksBackAndLosesNoShotWhenAttacksOverlap) {
    RangedWeapon& gun = GiveGun(R"({"View": "Tests/Weapons/Gun", "Firerate": 0.05})");
    const Handle<Transform> barrel = gun.View->GetTransform().Find("Barrel");
    SpawnTarget({5, 0});
    StepSeconds(1);
    EXPECT_GT(gun.ShootsCount, 10);
    EXPECT_EQ(std::ssize(Shots), gun.ShootsCount);
    // The attacks come faster than the recoil can finish, so the barrel is still behind its
    // resting place.
    EXPECT_LT(barrel->LocalPosition().X, 0);

    TheHero().AttackLocker.Lock("rest");
    // The lock stops new attacks, which lets the last recoil run out, return the barrel and
    // release the aim.
    StepSeconds(0.3f);
    EXPECT_NEAR(barrel->LocalPosition().X, 0, 1e-5f);
    EXPECT_FALSE(gun.Aim->IsLocked);
}

TEST_F(RangedWeaponTest, AnAnimatedAttackFitsTheFireTimeAndLaunchesOnce) {
    RangedWeapon& bow = GiveGun(R"({"View": "Tests/Weapons/Bow", "Firerate": 0.6, "FireFirstTime": 0.6})");
    SpawnTarget({5, 0});
    StepSeconds(1.7f);
    ExpectShotsAt({0.33f, 0.94f, 1.55f}, 0.06f);

    TheHero().AttackLocker.Lock("rest");
    StepSeconds(1);
    // The animation was sped up or slowed to fit the fire time, and the animator has to be back at
    // normal speed once it rests.
    EXPECT_EQ(bow.View->GetComponent<Animator>()->PlaybackSpeed, 1);

    // The second attack cuts the first short before its moment to launch.
    Shots.clear();
    bow.Attack(7, {{.Point = {1, 0}}});
    Step(3);
    // The owner is still locked, so these two calls are the sole source of shots. Cutting attack 7
    // short launches it at once and does not lose it; attack 8 launches later, at its own moment.
    bow.Attack(8, {{.Point = {1, 0}}});
    Step(3);
    EXPECT_EQ(ShootIndices(), std::vector{7});
    StepSeconds(1);
    EXPECT_EQ(ShootIndices(), (std::vector{7, 8}));
}

TEST_F(RangedWeaponTest, TheWindUpBeginsJustBeforeAnAttackAndOnlyWithATarget) {
    AddContent("templates/Cannon.json", R"({"WeaponView": {}, "AnimationPlayer": {"Animations": [
        {"Name": "Attack", "Animation": [0.2]}]}})");
    const auto player = GiveGun(R"({"View": "Cannon", "Firerate": 1})").View->GetComponent<AnimationPlayer>();
    // More than a full fire time passes without a target, and the wind-up must not start.
    StepSeconds(1.05f);
    EXPECT_FALSE(player->IsPlaying());

    SpawnTarget({5, 0});
    // The loaded gun fires as soon as the target appears, and the next attack is due about a
    // second later. After 0.8 s it is too early for the wind-up; after 0.95 s it plays, with the
    // second shot still to come.
    StepSeconds(0.8f);
    EXPECT_FALSE(player->IsPlaying());
    StepSeconds(0.15f);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(Shots.size(), 1u);
}

TEST_F(RangedWeaponTest, ItCanAimAgainAtTheLaunch) {
    GiveGun(R"({"View": "Tests/Weapons/Bow", "FireFirstTime": 1, "UpdateTargetOnLaunchProjectile": true})");
    Unit& enemy = SpawnTarget({5, 0});
    Step(5);
    // Moved after the attack has begun and before the animation reaches its launch, so the
    // recorded point shows which of the two moments chose the target.
    enemy.Transform->Teleport({0, 5});
    ASSERT_TRUE(StepUntil([&] { return !Shots.empty(); }));
    EXPECT_EQ(Shots[0].Context.TargetPoint, (Vector2{0, 5}));
}

TEST_F(RangedWeaponTest, AimingAllocatesNothing) {
    RangedWeapon& gun = GiveGun(R"({"Firerate": 100, "FindTarget": {"TargetsCount": 2}})");
    SpawnTarget({5, 0});
    SpawnTarget({0, 6});
    // The steps before the count let the gun find both targets once. A fire time of 100 s keeps
    // shots out of the measured update.
    Step(3);
    const AllocationCounter allocations;
    gun.Update(0.02f);
    EXPECT_EQ(allocations.Count(), 0);
}

}
}
