/*
 * Checks how a hero holds weapons: where they are placed, how they are grouped, merged and
 * removed, and which bonuses and projectile actions reach them. The fixture starts the battle in
 * its constructor, so each case begins with a living hero and adds weapons through the hero or
 * through GivePistol. Results are read from the weapons themselves, from their views' local
 * positions, or from small counters hooked into shots and add actions. The last case repeats an
 * addition on a hero made without a body, where no weapon results.
 */
#include "battle/behaviours/vocabulary/IDamageBonus.h"
#include "battle/behaviours/vocabulary/IProjectileAction.h"
#include "battle/fixture/BattleTest.h"
#include "battle/fixture/CountingAction.h"
#include "battle/runtime/hero/BattleHeroConfig.h"
#include "battle/runtime/hero/HeroRigitbody.h"
#include "battle/runtime/hero/HeroWeaponsHolder.h"
#include "battle/units/unit/BonusesContainer.h"
#include "battle/units/unit/HeroStats.h"
#include "battle/units/unit/HeroStatsFromMeta.h"
#include "battle/units/weapons/IWeaponCondition.h"
#include "battle/units/weapons/Multishot.h"
#include "battle/units/weapons/NearestEnemy.h"
#include "battle/units/weapons/Weapon.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "battle/units/weapons/WeaponView.h"

namespace game {

namespace {

struct IsHandsWeapon final : IWeaponCondition {
    bool IsMet(Weapon& weapon) override { return weapon.IsHandsWeapon; }
};

// Counts the projectiles it is applied to, which lets a case tell how long an init action stayed
// in force.
struct CountShots final : IProjectileInitAction {
    int Count = 0;

    void Apply(Projectile&, const ProjectileInitContext&) override { ++Count; }
};

class HeroWeaponsTest : public BattleTest {
protected:
    HeroWeaponsTest() { StartBattle(); }

    static HeroWeaponsHolder& Holder() { return *TheHero().HeroRigitbody->Weapons; }
    static Vector2 PlaceOf(const Weapon& weapon) { return weapon.View->GetTransform().LocalPosition().XY(); }

    // Replaces the holder's slots with new ones at the given local places. They are children of
    // the holder, as PlaceOf also reads local positions, so the two can be compared directly. Call
    // it before giving the weapons whose places are checked.
    static void UseSlots(std::initializer_list<Vector2> places) {
        Holder().Points.clear();
        for (const Vector2 place : places) {
            Transform& slot = SceneObject::Create("Slot", Holder().GetTransform())->GetTransform();
            slot.SetLocalPosition2D(place);
            Holder().Points.push_back(slot);
        }
    }
};

TEST_F(HeroWeaponsTest, FillsItsSlotsInOrderAndRisesWithTheView) {
    UseSlots({{1, 0}, {2, 0}});
    const Weapon& first = GivePistol();
    const Weapon& custom = GivePistol(R"({"UseCustomPosition": true, "CustomPosition": [0, 5]})");
    const Weapon& second = GivePistol();
    const Weapon& third = GivePistol();
    EXPECT_EQ(PlaceOf(first), (Vector2{1, 0}));
    // A weapon with its own position uses up no slot, so the next pistol still gets the second
    // one.
    EXPECT_EQ(PlaceOf(custom), (Vector2{0, 5}));
    EXPECT_EQ(PlaceOf(second), (Vector2{2, 0}));
    // With more weapons than slots, the surplus shares the last slot.
    EXPECT_EQ(PlaceOf(third), (Vector2{2, 0}));

    const Ref<Weapon> inserted = TheHero().AddWeapon(*third.Config, 0);
    EXPECT_EQ(PlaceOf(*inserted), (Vector2{1, 0}));
    // Inserting at index 0 moves the weapons behind it along by one slot.
    EXPECT_EQ(PlaceOf(first), (Vector2{2, 0}));
    // Five weapons are held by now, so index 6 lies beyond even the place after the last.
    EXPECT_THROW(TheHero().AddWeapon(*third.Config, 6), Error);

    Step();
    Holder().SyncTransform = SceneObject::Create("Pose")->GetTransform();
    Holder().SyncTransform->SetLocalScale({1, 1.5f, 1});
    Step(2);
    // The slot lies at height 0, so the whole rise comes from the pose's vertical scale of 1.5.
    EXPECT_FLOAT_EQ(PlaceOf(first).Y, 1.15f);
}

TEST_F(HeroWeaponsTest, WeaponsOfAKindShareAGroupThatShrinksOnRemoval) {
    // Without a fire desync in its config a weapon gets no group.
    EXPECT_FALSE(GivePistol().FireDesyncGroup);
    const Ref<Weapon> first = GivePistol(R"({"FireDesync": 0.5})");
    WeaponConfig& config = *first->Config;
    const Ref<Weapon> second = TheHero().AddWeapon(config);
    EXPECT_EQ(TheHero().AddWeapon(config)->FireDesyncGroup, first->FireDesyncGroup);
    EXPECT_EQ(second->FireDesyncGroup->WeaponsCount, 3);

    std::vector<bool> removals;
    TheHero().OnRemoveWeapon.Add([&](Weapon* weapon) { removals.push_back(weapon != nullptr); });
    TheHero().RemoveWeapon(config);
    // Of several weapons with the same config, the one added first goes first.
    EXPECT_TRUE(first->IsRemoved());
    EXPECT_EQ(second->FireDesyncGroup->WeaponsCount, 2);
    for (int i = 0; i < 3; ++i) {
        TheHero().RemoveWeapon(config);
    }
    // Three weapons had this config. The fourth removal finds none, yet still raises the event,
    // with null, so listeners must check the pointer.
    EXPECT_EQ(removals, (std::vector{true, true, true, false}));
    EXPECT_EQ(TheHero().GetWeapons().size(), 1u);
}

TEST_F(HeroWeaponsTest, EffectsReachEarlierLaterAndExternalWeaponsThatMeetTheirCondition) {
    const Ref<Weapon> earlier = TheHero().AddWeapon(*Assets::Require<WeaponConfig>("Tests/Battle/Pistol"));
    TheHero().AddWeaponDamageBonus({.Bonus = New<DamageAndDefenceBonusesFromMeta>()});
    TheHero().AddWeaponBonus({New<IsHandsWeapon>(), HeroStatType::Attack, 4});
    // Added after both bonuses, and as a hands weapon, so it alone meets the condition of the
    // attack bonus.
    const Ref<Weapon> later = TheHero().AddWeapon(*earlier->Config, -1, true);
    const Ref<Weapon> external = earlier->Config->CreateWeapon(Holder().GetTransform(), TheHero(), false);
    TheHero().AddExernalWeapon(*external);

    for (const Ref<Weapon>& weapon : {earlier, later, external}) {
        EXPECT_EQ(weapon->Bonuses->DamageBonuses.size(), 1u);
        EXPECT_EQ(weapon->BonusStats->Attack, weapon == later ? 4 : 0);
    }

    TheHero().RemoveExernalWeapon(*external);
    TheHero().AddWeaponBonus({.Stat = HeroStatType::Attack, .Value = 1});
    EXPECT_EQ(earlier->BonusStats->Attack, 1);
    // Once removed, an external weapon is out of reach of later bonuses, even of one without a
    // condition.
    EXPECT_EQ(external->BonusStats->Attack, 0);
}

TEST_F(HeroWeaponsTest, InitActionsSeeEveryShotAndAShootModifierUntilItIsRemoved) {
    const auto always = New<CountShots>();
    const auto modified = New<CountShots>();
    const auto modifier = New<WeaponShootModifier>();
    modifier->Id = "Extra";
    modifier->InitAction = modified;
    TheHero().AddProjectileInitAction({.InitAction = always});
    TheHero().AddShootModifier(modifier);
    GivePistol();
    // The large health keeps the target alive through the four shots.
    SpawnEnemy({4, 0}, R"({"Stats": {"Health": 1000}})");

    // Ids are matched by case: this call removes nothing, and the modifier still counts the first
    // two projectiles.
    TheHero().RemoveShootModifier("extra");
    // The wait is for an exact count, so it would time out if one step carried the counter past 2.
    ASSERT_TRUE(StepUntil([&] { return always->Count == 2; }));
    TheHero().RemoveShootModifier("Extra");
    ASSERT_TRUE(StepUntil([&] { return always->Count == 4; }));
    EXPECT_EQ(modified->Count, 2);
}

TEST_F(HeroWeaponsTest, MergingAddsProjectilesToAHeldFinderAndAddsAWeaponThatIsNotHeld) {
    const Ref<Weapon> fan = GivePistol(R"({"FindTarget": {"$type": "Multishot", "ProjectilesCount": 3}})");
    const Ref<Weapon> single = GivePistol(R"({"FindTarget": {"$type": "NearestEnemy", "ProjectilesCount": 2}})");
    const Ref<Weapon> ahead = GivePistol(R"({"FindTarget": {"$type": "ToMoveDirection"}})");
    // Changes the held weapon's finder and not the config, which still says 2.
    Cast<NearestEnemy>(single->FindTarget)->ProjectilesCount = 1;
    for (const Ref<Weapon>& weapon : {fan, fan, single, single, ahead}) {
        TheHero().MergeWeapon(*weapon->Config, WeaponMergeMode::AddProjectiles);
    }
    // Each merge adds the config's 3 projectiles to the held finder: 3 + 3 + 3.
    EXPECT_EQ(Cast<Multishot>(fan->FindTarget)->ProjectilesCount, 9);
    // This finder ends at the config's 2 instead of 1 + 2 + 2, so repeated merges don't pile up
    // here.
    EXPECT_EQ(Cast<NearestEnemy>(single->FindTarget)->ProjectilesCount, 2);
    // The finder without a projectile count gains nothing, but its weapon is held, so no fourth
    // weapon appears.
    EXPECT_EQ(TheHero().GetWeapons().size(), 3u);

    TheHero().RemoveWeapon(*fan->Config);
    TheHero().MergeWeapon(*fan->Config, WeaponMergeMode::AddProjectiles, 0);
    // The weapon added anew starts from the config's 3, not from the 9 reached before: merging
    // left the config unchanged.
    EXPECT_EQ(Cast<Multishot>(TheHero().GetWeapons().at(0)->FindTarget)->ProjectilesCount, 3);
}

TEST_F(HeroWeaponsTest, AHeroWithoutABodyOnlyRunsTheAddAction) {
    WeaponConfig& config = *GivePistol().Config;
    const auto action = New<CountingAction>();
    config.OnAddAction = action;
    const Ref<Hero> hero = Battle::Config->BattleHero->CreateForStatCalculations();
    EXPECT_FALSE(hero->AddWeapon(config));
    EXPECT_EQ(action->LastUnit, hero);
    EXPECT_TRUE(hero->GetWeapons().empty());
}

}

}
