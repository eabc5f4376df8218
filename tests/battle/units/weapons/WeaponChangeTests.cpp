/*
 * Checks how a weapon's numbers, target finder, conditions and looks respond to being changed from
 * outside. A typical test takes a gun or sword from the WeaponTest fixture, applies a piece parsed
 * from JSON, and reads the result from the weapon, its config or its view. Value nodes take no
 * weapon argument: they read the static WeaponContext, which has to be filled before they are
 * evaluated. Tests that depend on firing also place an enemy and step the battle clock.
 */
#include "battle/behaviours/vocabulary/ValueGetters.h"
#include "battle/units/projectiles/BeamProjectile.h"
#include "battle/units/weapons/IWeaponAction.h"
#include "battle/units/weapons/IWeaponCondition.h"
#include "battle/units/weapons/IWeaponModificator.h"
#include "battle/units/weapons/IWeaponSkin.h"
#include "battle/units/weapons/NearestEnemy.h"
#include "battle/units/weapons/NearestEnemyMultishot.h"
#include "battle/units/weapons/WeaponAttackFx.h"
#include "battle/units/weapons/WeaponContext.h"
#include "battle/units/weapons/WeaponSkinIcon.h"
#include "battle/units/weapons/WeaponTest.h"
#include "core/values/IValue.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {

class WeaponChangeTest : public WeaponTest {
protected:
    // The fields are pasted straight after the type name, so a non-empty string must begin with
    // its own comma: ', "ProjectileCount": 24.9' closes into one valid object.
    static void Modify(Weapon& weapon, const std::string& kind, const std::string& fields = "") {
        Parse<IWeaponModificator>(R"({"$type": ")" + kind + '"' + fields + "}")->ApplyTo(weapon);
    }

    // The node gets no weapon here, so its answer depends on what WeaponContext::WeaponConfig
    // holds at the moment of the call.
    static float Node(const std::string& kind) { return Parse<IFloatValue>(R"({"$type": ")" + kind + R"("})")->Get(); }
};

TEST_F(WeaponChangeTest, DamageComesFromTheFirstSourceThatIsSet) {
    const Ref<WeaponConfig> config = GiveGun(R"({"Damage": 150, "DamageAdvanced": 33})").Config;
    // Damage works as a percentage of the hero's attack: 40 * 150 / 100 = 60.
    TheHero().Stats->Attack = 40;
    EXPECT_FLOAT_EQ(config->GetDamage(), 60);
    EndBattle();
    // With the battle over, the hero's 40 no longer counts; 15 is the same 150 percent taken of
    // 10.
    EXPECT_FLOAT_EQ(config->GetDamage(), 15);
    config->UseAdvancedDamage = true;
    EXPECT_FLOAT_EQ(config->GetDamage(), 33);
    // UseAdvancedDamage is still true here, so reading 7 and not 33 shows that a custom value
    // ranks above the advanced one.
    config->CustomDamage = New<ValueGetters::Value>(7.0f);
    EXPECT_FLOAT_EQ(config->GetDamage(), 7);
}

TEST_F(WeaponChangeTest, AWeaponThatCouldNeverFireIsRefused) {
    // The refusal has to come from parsing itself, before a hero or a battle sees the config.
    // Unlike the beam config in the next test, this JSON gives neither Range nor Firerate.
    EXPECT_ANY_THROW(Parse<WeaponConfig>(R"({"$type": "DirectProjectileWeaponConfig", "View": "Tests/Weapons/Gun",
        "FindTarget": "NearestEnemy", "Projectile": "Tests/Battle/Bullet", "Config": 20})"));
}

TEST_F(WeaponChangeTest, ABeamHitsAfterTheWeaponsFireTime) {
    // The template must exist before the config below is parsed, since its Projectile field refers
    // to it by name.
    AddContent("templates/Beam.json", R"({"BeamProjectile": {}})");
    const auto config = Parse<WeaponConfig>(R"({"$type": "BeamWeaponConfig", "View": "Tests/Weapons/Gun", "Range": 6,
        "Firerate": 1, "FireFirstTime": 1, "FindTarget": "NearestEnemy", "Projectile": "Beam", "ProjectileInitAction": "DamageOnHit"})");
    // The hit is expected between 0.4 and 0.6 seconds, which fits the one-second fire time being
    // halved by the 100 added here. Without the bonus the enemy would still be at 1000 at the
    // second check.
    TheHero().Stats->AddValue(HeroStatType::Firerate, 100);
    TheHero().AddWeapon(*config, -1, true);
    Unit& enemy = SpawnTarget({4, 0});
    StepSeconds(0.4f);
    EXPECT_EQ(enemy.Health->Health, 1000);
    StepSeconds(0.2f);
    EXPECT_EQ(enemy.Health->Health, 990);
}

TEST_F(WeaponChangeTest, ValueNodesReadTheWeaponBeingBuilt) {
    // With no config in the context yet, the node must answer 0 and not fail.
    EXPECT_EQ(Node("WeaponConfigHitCount"), 0);
    WeaponContext::WeaponConfig =
        GiveGun(R"({"Config": {"HitCount": 3}, "FindTarget": {"$type": "Multishot", "ProjectilesCount": 5}})").Config;
    EXPECT_EQ(Node("WeaponConfigHitCount"), 3);
    EXPECT_EQ(Node("WeaponConfigMultishotCount"), 5);
    EXPECT_EQ(Node("WeaponDamage"), 10);
    EXPECT_EQ(Node("WeaponRange"), 8);
    WeaponContext::WeaponConfig = GiveSword().Config;
    // A sword has no hit limit of the gun's kind, so the node answers with a number too large to
    // be reached in practice, while its multishot count falls back to 0.
    EXPECT_EQ(Node("WeaponConfigHitCount"), 99999);
    EXPECT_EQ(Node("WeaponConfigMultishotCount"), 0);
}

TEST_F(WeaponChangeTest, ModificatorsChangeTheWeaponsOwnFinder) {
    RangedWeapon& gun =
        GiveGun(R"({"FindTarget": {"$type": "NearestEnemyMultishot", "ProjectilesCount": 3, "DispersionAngle": 40}})");
    const auto fan = Cast<NearestEnemyMultishot>(gun.FindTarget);
    Modify(gun, "HeroFavoriteWeaponTraits::AddProjectilesPercentModificator");
    // A percentage of a count as small as 3 must still add a whole projectile.
    EXPECT_EQ(fan->ProjectilesCount, 4);
    // The setter takes a fraction but the count stays whole. The two additions that follow build
    // on the value set here, not on the earlier 4.
    Modify(gun, "SetProjectilesCountModificator", R"(, "ProjectileCount": 24.9)");
    Modify(gun, "HeroFavoriteWeaponTraits::AddProjectilesModificator");
    Modify(gun, "HeroFavoriteWeaponTraits::AddProjectilesPercentModificator");
    EXPECT_EQ(fan->ProjectilesCount, 27);
    // The flat step runs before the percent step, and 62.5 is the result of the two together from
    // 40.
    Modify(gun, "HeroFavoriteWeaponTraits::AddDispersionAngleModificator");
    Modify(gun, "HeroFavoriteWeaponTraits::AddDispersionAnglePercentModificator");
    EXPECT_FLOAT_EQ(fan->DispersionAngle, 62.5f);
    // The weapon works on its own copy of the finder. If it shared the one in its config, this
    // would read 27, and other weapons built from that config would change too.
    EXPECT_EQ(Cast<NearestEnemyMultishot>(gun.RangeConfig->FindTarget)->ProjectilesCount, 3);
}

TEST_F(WeaponChangeTest, OnlyInstantReloadReachesAMeleeWeapon) {
    RangedWeapon& gun = GiveGun(R"({"Firerate": 100})");
    MeleeWeapon& sword = GiveSword();
    // The element type is spelled out because pointers to two different weapon classes give the
    // compiler no common type to deduce.
    for (Weapon* weapon : std::initializer_list<Weapon*>{&gun, &sword}) {
        Modify(*weapon, "HeroFavoriteWeaponTraits::AddTargetsCountModificator",
               R"(, "RepeatTargetsIfNotEnough": true)");
    }
    EXPECT_EQ(Cast<NearestEnemy>(gun.FindTarget)->TargetsCount, 2);
    EXPECT_TRUE(Cast<NearestEnemy>(gun.FindTarget)->RepeatTargetsToCount);
    // The same modificator went to both weapons, yet the sword must keep its single target.
    EXPECT_EQ(Cast<NearestEnemy>(sword.FindTarget)->TargetsCount, 1);

    Modify(sword, "AddInstantReloadChanceModificator");
    SpawnTarget({2, 0});
    StepSeconds(0.95f);
    // The count comes from the sword and not from Shots, which would mix in strikes and
    // projectiles of the gun.
    EXPECT_EQ(sword.ShootsCount, 3);
}

TEST_F(WeaponChangeTest, ConditionsPickWeapons) {
    RangedWeapon& gun = GiveGun();
    gun.Config->WeaponRarity = Rarity::Epic;
    // Conditions that look at the context, not at their argument, need the weapon set here as
    // well.
    WeaponContext::Weapon = gun;
    // A plain list needs each of its conditions to hold, so an empty one is true; Any needs one,
    // yet is also true when empty. Epic passes GreaterOrEquals Rare and fails Less Epic. The stars
    // row is true although WeaponRarity is Epic, so stars are judged by a separate value.
    const std::pair<const char*, bool> cases[] = {
        {R"([])", true},
        {R"({"$type": "WeaponConditions::Any"})", true},
        {R"(["IsHeroWeapon", "IsWeaponFromEquipmentContext"])", true},
        {R"(["IsHeroWeapon", "IsOwner"])", false},
        {R"({"$type": "WeaponConditions::Any", "Conditions": ["IsOwner", "IsHeroWeapon"]})", true},
        {R"({"$type": "WeaponConditions::IsWeaponRarity", "Operator": "GreaterOrEquals", "Rarity": "Rare"})", true},
        {R"({"$type": "WeaponConditions::IsWeaponRarity", "Operator": "Less", "Rarity": "Epic"})", false},
        {R"({"$type": "WeaponConditions::IsStarsRarity", "Operator": "Less", "Rarity": "Epic"})", true},
        {R"({"$type": "WeaponConditions::IsDamageType", "DamageType": "Melee"})", false},
    };
    for (const auto& [json, isMet] : cases) {
        EXPECT_EQ(Parse<IWeaponCondition>(json)->IsMet(gun), isMet) << json;
    }
}

TEST_F(WeaponChangeTest, ActionsAndSkinsDressTheView) {
    RangedWeapon& gun = GiveGun(R"({"View": "Tests/Weapons/Gun"})");
    Transform& view = gun.View->GetTransform();
    const auto barrel = view.Find("Barrel")->GetComponent<SpriteRenderer>();
    // The actions run in list order. Nowhere matches no child, so the Digit has to land under the
    // view itself. The sprite change on AttackPoint has no expectation of its own, but it must not
    // stop the material change that comes after it.
    Parse<IWeaponAction>(R"([
        {"$type": "WeaponActions::Scale", "Parent": "Barrel", "Value": [2, 2, 1]},
        {"$type": "WeaponActions::Instantiate", "Parent": "Nowhere", "Object": "Effects/Digit", "Offset": [1, 0, 0]},
        {"$type": "WeaponActions::ShowHide", "Object": "AttackPoint"},
        {"$type": "WeaponActions::ChangeSprite", "Object": "Barrel", "Sprite": "Weapons/Tesla"},
        {"$type": "WeaponActions::ChangeSprite", "Object": "AttackPoint", "Sprite": "Weapons/Tesla"},
        {"$type": "WeaponActions::ChangeMaterial", "Object": "Barrel", "Material": "Materials/Additive"}])")
        ->Apply(gun);
    EXPECT_EQ(barrel->GetTransform().LocalScale(), Vector3(2, 2, 1));
    EXPECT_EQ(view.Find("Digit")->LocalPosition().X, 1);
    EXPECT_FALSE(view.Find("AttackPoint")->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(barrel->Sprite->AssetName(), "Tesla");
    EXPECT_TRUE(barrel->CurrentMaterial().Look().Additive);

    gun.ApplySkin(New<IconSkinModifier>(Assets::Require<Sprite>("Weapons/Shotgun")));
    EXPECT_EQ(barrel->Sprite->AssetName(), "Shotgun");
    barrel->GetComponent<WeaponSkinIcon>()->ResetSprite();
    // The reset goes back to the gun's own Pistol sprite, not to the Tesla that an action had put
    // there before the skin.
    EXPECT_EQ(barrel->Sprite->AssetName(), "Pistol");
}

TEST_F(WeaponChangeTest, APreviewProjectileNeedsNoBattle) {
    EndBattle();
    Transform& stage = SceneObject::Create("Stage")->GetTransform();
    const auto pistol = Assets::Require<RangedWeaponConfig>("Tests/Battle/Pistol");
    const Handle<Projectile> bullet = pistol->CreateFakeProjectile({1, 2}, Vector2::Up, stage);
    Step(2);
    EXPECT_TRUE(bullet->GetTransform().IsChildOf(stage));
    // Two steps have passed, so an unchanged position shows that a preview does not fly.
    EXPECT_TRUE(bullet->Position().IsNear({1, 2}));
    // Zero rotation points along positive X, so facing up is a quarter turn.
    EXPECT_NEAR(bullet->GetTransform().LocalEulerAngles().Z, 90, 0.01f);
}

TEST_F(WeaponChangeTest, ADetachedAttackEffectStaysBehindWithEachShot) {
    AddContent("templates/Smoke.json", R"({"WeaponAttackFx": {"Detached": true}})");
    AddContent("templates/Musket.json", R"({"WeaponView": {"AttackFxTemplate": "Smoke"}})");
    RangedWeapon& musket = GiveGun(R"({"View": "Musket"})");
    SpawnTarget({4, 0});
    // Both counts below assume two shots, so the test stops here if they never come.
    ASSERT_TRUE(StepUntil([&] { return Shots.size() == 2; }));
    EXPECT_FALSE(musket.View->GetComponentInChildren<WeaponAttackFx>());
    // One effect for each of the two shots lies under the battle's root, so neither moves with the
    // gun nor is reused.
    EXPECT_EQ(TheBattle().BattleSpawnedRoot->GetComponentsInChildren<WeaponAttackFx>().size(), 2u);
}

}
}
