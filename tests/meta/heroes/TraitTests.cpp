/*
 * Checks what traits do: raise an item's base stat, add bonuses to the hero's stats, change an
 * item's tags and modify its weapon. Star presets are built by two helpers, then read directly,
 * applied to a stats record or placed on the fixture's sword. The later tests run weapon
 * modificators, either through the item, which builds a changed weapon and leaves its template
 * alone, or straight on a cloned weapon.
 */
#include "battle/behaviours/vocabulary/EvaluationContext.h"
#include "battle/units/unit/HeroStatsFromMeta.h"
#include "battle/units/weapons/MeleeWeaponConfig.h"
#include "battle/units/weapons/MeleeWeaponView.h"
#include "battle/units/weapons/RangedWeaponConfig.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "battle/units/weapons/WeaponView.h"
#include "core/values/FloatNodes.h"
#include "core/values/IValue.h"
#include "core/values/VariablesScope.h"
#include "engine/assets/Assets.h"
#include "engine/reflect/Reflection.h"
#include "engine/scene/Templates.h"
#include "meta/heroes/EquipmentFixture.h"
#include "meta/heroes/HeroStatBonuses.h"
#include "meta/heroes/TraitPreset.h"
#include "meta/heroes/WeaponConfigModificators.h"

namespace game {
namespace {

using TraitTest = EquipmentFixture;

// Gives one entry per percentage, the first for one star; an empty list makes a preset without
// entries.
Ref<TraitPresetEquip> PresetOfBaseStats(const std::vector<float>& percents) {
    Ref<TraitPresetEquip> preset = New<TraitPresetEquip>();
    for (float percent : percents) {
        Ref<TraitPresetEquip::BaseStat> star = New<TraitPresetEquip::BaseStat>();
        star->Value = percent;
        preset->ByStars.push_back(star);
    }
    return preset;
}

// Wraps one stat bonus in a preset with a single star. Since stars are clamped into the list, that
// entry applies whatever the star count.
template <class Bonus>
Ref<TraitPresetEquip> PresetOfBonus(float value) {
    Ref<Bonus> bonus = New<Bonus>();
    bonus->BonusValue = value;
    Ref<TraitPresetEquip::StatBonus> star = New<TraitPresetEquip::StatBonus>();
    star->Bonus = bonus;
    Ref<TraitPresetEquip> preset = New<TraitPresetEquip>();
    preset->ByStars = {star};
    return preset;
}

TEST_F(TraitTest, StarsChooseTheirEntryClampedIntoTheList) {
    const Ref<TraitPresetEquip> preset = PresetOfBaseStats({10, 20, 30, 40});
    // The star count is cut to a whole number and counted from one: 1.8 becomes 1 and reads the
    // first entry, 2 reads the second. Zero stars are raised to the first entry.
    for (const auto& [stars, percent] :
         std::vector<std::pair<float, float>>{{0, 10}, {0.4F, 10}, {1.8F, 10}, {2, 20}, {4, 40}}) {
        EXPECT_EQ(preset->GetBaseStatsBonus(stars), percent) << stars;
    }
    // Four stars on a list of two stay on the last entry, and an empty list gives 0 instead of
    // being read.
    EXPECT_EQ(PresetOfBaseStats({10, 20})->GetBaseStatsBonus(4), 20);
    EXPECT_EQ(PresetOfBaseStats({})->GetBaseStatsBonus(4), 0);
}

TEST_F(TraitTest, BonusesOfTheWornKindsNeedTheItemWornAndAbsoluteOnesAreWhole) {
    HeroStatsFromMeta stats;
    Trait melee{.IsActive = true, .Config = PresetOfBonus<HeroStatBonuses::DamageMelee>(15)};
    Trait attack{.IsActive = true, .Config = PresetOfBonus<HeroStatBonuses::AttackAbsolute>(7.8F)};
    Trait health{.IsActive = true, .Config = PresetOfBonus<HeroStatBonuses::HealthAbsoluteIfEquiped>(12.9F)};
    Trait inactive{.IsActive = false, .Config = PresetOfBonus<HeroStatBonuses::AttackAbsolute>(100)};

    // All four write into the same record, so a wrongly applied trait would show in the sums: the
    // inactive one would make attack 107. The melee and health bonuses wait for a worn item.
    for (const Trait& trait : {melee, attack, health, inactive}) {
        trait.Apply(stats, false);
    }
    EXPECT_EQ(stats.DamageMelee, 0);
    EXPECT_EQ(stats.Attack, 7);
    EXPECT_EQ(stats.Health, 0);
    // Only these two are applied again; repeating the attack trait would add its 7 a second time.
    // The fraction of 12.9 is dropped.
    health.Apply(stats, true);
    melee.Apply(stats, true);
    EXPECT_EQ(stats.Health, 12);
    EXPECT_EQ(stats.DamageMelee, 15);
    EXPECT_EQ(stats.AtkFromInventar, 0);  // Bonuses change the totals only.
}

TEST_F(TraitTest, ATraitOfAWornItemRaisesItsBaseStatOnceItsRankReachesIt) {
    // Minimum ranks are looked up by the trait's rarity, not by its place on the item. Uncommon is
    // the second rarity, so the sword's only trait needs rank 2.
    Catalogue->TraitAvailableByRank = {0, 2};
    Sword->Traits = {{.Rarity = Rarity::Uncommon, .Bonus = PresetOfBaseStats({50})}};
    const Ref<EquipmentItem> sword = Built(Sword, 1, 0);
    Equip().EquipItem(*sword, 0);
    EXPECT_EQ(Equip().Stats()->Attack, 20);  // Rank 1: the trait waits for rank 2.

    sword->Rank = 2;
    // The rank was written straight into the item, so the stats have to be recalculated by hand.
    // Unequip further down brings them up to date itself.
    Equip().RecalculateStats(false);
    EXPECT_EQ(Equip().Stats()->Attack, 45);  // 30 × 150 %.
    Equip().Unequip(*sword);
    // Off the hero, the sword still counts with its own 30, but its trait no longer raises it.
    EXPECT_EQ(Equip().Stats()->Attack, 30);
}

TEST_F(TraitTest, AnOverridingTraitDropsTheTagsBeforeItButNotAfter) {
    const Ref<TraitPresetEquip> sharp = PresetOfBaseStats({1});
    sharp->Tags = {"Sharp"};
    sharp->OverridePreviousTags = true;
    const Ref<TraitPresetEquip> heavy = PresetOfBaseStats({1});
    heavy->Tags = {"Heavy", "Blunt"};
    Sword->Tags = {"Blunt"};
    Sword->Traits = {{.Bonus = heavy}, {.Bonus = sharp}, {.Bonus = heavy}};
    // The sword's Blunt and the first trait's Heavy are gathered, then the overriding trait drops
    // both and leaves Sharp. The last trait adds Heavy and Blunt again behind it.
    EXPECT_EQ(Sword->GetTags(*Catalogue, 0), (std::vector<std::string>{"Sharp", "Heavy", "Blunt"}));
    Sword->Traits = {{.Bonus = heavy}};
    // Blunt comes from both the item and the trait but is listed once, at its first place.
    EXPECT_EQ(Sword->GetTags(*Catalogue, 0), (std::vector<std::string>{"Blunt", "Heavy"}));
}

TEST_F(TraitTest, APresetWithoutItsOwnKeyDescribesItselfByItsName) {
    const Ref<TraitPresetEquip> preset = PresetOfBaseStats({});
    preset->SetAssetPath("Traits/KeenEdge");
    // The fallback key is the last part of the asset path with Description appended, so renaming
    // the asset changes the key.
    EXPECT_EQ(preset->DescriptionKey(), "KeenEdgeDescription");
    preset->Descr = "trait.keen";
    EXPECT_EQ(preset->DescriptionKey(), "trait.keen");
}

}
}

namespace game {
namespace {

TEST_F(TraitTest, ItemsWithTheSameWeaponModificatorsShareOneBuiltWeapon) {
    Sword->WeaponArchetype = Assets::Load<WeaponConfig>("Weapons/Sword");
    // Taken before any weapon is built, so that a build that wrote into the template would be
    // noticed at the end.
    const float damage = Sword->WeaponArchetype->Damage;
    Ref<MultiplyWeaponDamageModificator> stronger = New<MultiplyWeaponDamageModificator>();
    stronger->Multiplier = 1.5F;
    Ref<TraitPresetEquip::Modificators> star = New<TraitPresetEquip::Modificators>();
    star->List = {stronger};
    Ref<TraitPresetEquip> preset = New<TraitPresetEquip>();
    preset->ByStars = {star};
    // An uncommon trait opens at rank 3. Ranks 0 and 1 therefore have no modificators and share
    // one weapon, while ranks 3 and 4 share another.
    Catalogue->TraitAvailableByRank = {0, 3};
    Sword->Traits = {{.Rarity = Rarity::Uncommon, .Bonus = preset}};

    const Ref<WeaponConfig> plain = Sword->GetWeaponArchetype(*Catalogue, 0, nullptr);
    const Ref<WeaponConfig> strong = Sword->GetWeaponArchetype(*Catalogue, 3, nullptr);
    // Compares references, not contents. As the built weapon is shared, a write to it would reach
    // each holder of the same combination.
    EXPECT_EQ(Sword->GetWeaponArchetype(*Catalogue, 1, nullptr), plain);
    EXPECT_EQ(Sword->GetWeaponArchetype(*Catalogue, 4, nullptr), strong);
    EXPECT_FLOAT_EQ(plain->Damage, damage);
    EXPECT_FLOAT_EQ(strong->Damage, damage * 1.5F);
    EXPECT_FLOAT_EQ(Sword->WeaponArchetype->Damage, damage);  // The template stays as it was.
    // An item without a weapon template gives null, so callers have to check before they use the
    // result.
    EXPECT_EQ(Helmet->GetWeaponArchetype(*Catalogue, 0, nullptr), nullptr);
}

}
}

namespace game {
namespace {

TEST_F(TraitTest, AModificatorThatDoesNotFitTheWeaponLeavesItAsItWas) {
    // Modificators write into the weapon they are given. The clone keeps those writes away from
    // the loaded asset.
    const Ref<WeaponConfig> sword = Clone(*Assets::Load<WeaponConfig>("Weapons/Sword"));
    Ref<SetProjectileSpeedModificator> speed = New<SetProjectileSpeedModificator>();
    speed->Speed = Constant(30);
    const float damage = sword->Damage;

    New<ChangeFindTargetModificator>()->ApplyTo(*sword);
    EXPECT_TRUE(TakeError("Only RangedWeaponConfig support ChangeFindTargetModificator"));
    New<ChangeDirectProjectileModificator>()->ApplyTo(*sword);
    EXPECT_TRUE(TakeError("Only  DirectProjectileWeaponConfig support ChangeDirectProjectileModificator"));
    speed->ApplyTo(*sword);
    // None of the three fits a melee weapon. The damage stands in for the whole config as a sign
    // that the sword was left alone.
    EXPECT_EQ(sword->Damage, damage);
}

}
}

namespace game {
namespace {

TEST_F(TraitTest, ViewAndVariableModificatorsChangeOnlyTheWeaponsThatFitThem) {
    const Ref<WeaponConfig> melee = Clone(*Assets::Load<WeaponConfig>("Weapons/Sword"));
    const Ref<WeaponConfig> ranged = Clone(*Assets::Load<WeaponConfig>("Weapons/Pistol"));
    const Handle<WeaponView> gun = Templates::Require("Weapons/Pistol")->GetComponent<WeaponView>();
    // The sword's own view is remembered first, because the refused change below must leave
    // exactly this one in place.
    const Handle<MeleeWeaponView> blade = Cast<MeleeWeaponView>(Cast<MeleeWeaponConfig>(melee)->View);

    ChangeWeaponViewModificator look;
    look.View = gun;
    // A gun's view cannot serve a melee weapon: the modificator logs an error and keeps the blade,
    // yet the same modificator works on the pistol.
    look.ApplyTo(*melee);
    EXPECT_TRUE(TakeError("Melee weapon requires melee weapon view"));
    EXPECT_EQ(Cast<MeleeWeaponConfig>(melee)->View, blade);
    look.ApplyTo(*ranged);
    EXPECT_EQ(Cast<RangedWeaponConfig>(ranged)->View, gun);

    SetWeaponContextVariable set;
    set.Name = "Spread";
    set.Value = New<FloatConstant>(4.0F);
    MultiplyWeaponContextVariable multiply;
    multiply.Name = "Spread";
    multiply.Value = New<FloatConstant>(1.5F);
    // The order counts: setting 4 and then multiplying by 1.5 gives 6, whereas setting last would
    // leave 4.
    set.ApplyTo(*ranged);
    multiply.ApplyTo(*ranged);
    EXPECT_FLOAT_EQ(Evaluate(ranged->Context->Scope->GetValueAs<IFloatValue>("Spread")), 6.0F);
}

}
}
