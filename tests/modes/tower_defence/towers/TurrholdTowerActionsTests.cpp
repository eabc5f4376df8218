/*
 * Checks the actions that towers use to burn, freeze and rearm units. Burns and weapon overrides
 * work on private copies tied to a shared TurrholdTowerManager, so most tests compare the copy
 * with the game's own asset and expect the asset to be unchanged. A test applies an action to a
 * unit, finds the resulting effect or weapon, and reads its remaining time, damage or nested
 * actions. The last test checks that those copies are released once the battle has ended and the
 * manager has destroyed its clones.
 */
#include "battle/behaviours/components/WeaponController.h"
#include "battle/behaviours/vocabulary/ValueGetters.h"
#include "battle/behaviours/vocabulary/actions/DamageActions.h"
#include "battle/behaviours/vocabulary/actions/StatusEffectActions.h"
#include "battle/behaviours/vocabulary/projectiles/ProjectileActions.h"
#include "battle/behaviours/vocabulary/projectiles/ProjectileInitActions.h"
#include "battle/behaviours/vocabulary/status/StatusEffectEndConditions.h"
#include "battle/fixture/BattleTest.h"
#include "battle/units/UnitConfig.h"
#include "battle/units/effects/StatusEffect.h"
#include "battle/units/effects/StatusEffectConfig.h"
#include "battle/units/effects/UnitStatusEffects.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/weapons/MeleeWeaponConfig.h"
#include "battle/units/weapons/RangedWeaponConfig.h"
#include "battle/units/weapons/Weapon.h"
#include "core/values/IValueGetter.h"
#include "engine/reflect/Reflection.h"
#include "modes/tower_defence/towers/TurrholdApplyBurn.h"
#include "modes/tower_defence/towers/TurrholdApplyFreeze.h"
#include "modes/tower_defence/towers/TurrholdOverrideWeapon.h"
#include "modes/tower_defence/towers/TurrholdTowerManager.h"
#include "modes/tower_defence/towers/TurrholdWeaponContextAction.h"

namespace game {
namespace {

/// An enemy far from the hero, burnt and frozen with the game's own status effects, on behalf of nobody.
class TurrholdTowerActionsTest : public BattleTest {
protected:
    // One manager serves all the burns and overrides of a test: it recognises tower burns, holds
    // the weapon clones and destroys the runtime clones.
    Ref<TurrholdTowerManager> Manager = New<TurrholdTowerManager>();
    Ref<StatusEffectConfig> Burn = Assets::Require<StatusEffectConfig>("StatusEffects/Burn");
    Ref<StatusEffectConfig> Freeze = Assets::Require<StatusEffectConfig>("StatusEffects/Freeze");

    TurrholdTowerActionsTest() { StartBattle(); }

    // Leaves SourceWeapon unset. The weapon lifetime test fills it in itself.
    Ref<TurrholdApplyBurn> MakeBurn(float damage, float duration) {
        const auto burn = New<TurrholdApplyBurn>();
        burn->Manager = Manager;
        burn->Source = Burn;
        burn->BurnDamage = damage;
        burn->BurnDuration = duration;
        return burn;
    }

    // Returns the first effect that passes the filter, or an empty Ref when none does, so callers
    // can use the result as a yes or no.
    static Ref<StatusEffect> Find(Unit& unit, const std::function<bool(StatusEffect&)>& filter) {
        for (const Ref<StatusEffect>& effect : unit.Effects->GetEffects(filter)) {
            return effect;
        }
        return {};
    }

    /// The tower burns among a ranged weapon's shots, and the weapon they count for.
    static std::vector<TurrholdApplyBurn*> BurnsOf(const WeaponConfig& weapon) {
        std::vector<TurrholdApplyBurn*> burns;
        // Expects a ranged weapon whose init action is a List, the shape that the Flame1 tower's
        // weapon has.
        auto* list =
            Cast<ProjectileInitActions::List>(Cast<RangedWeaponConfig>(&weapon)->ProjectileInitAction.AsObject());
        for (const Ref<IProjectileInitAction>& action : list->Actions) {
            // Unwraps a projectile hit, then a unit action, then the burn. A failed cast at any
            // layer gives null and the entry is skipped, so other shot actions in the list do no
            // harm.
            auto* hit = Cast<ProjectileInitActions::ProjectileHitAction>(action.AsObject());
            auto* unitAction = hit ? Cast<ProjectileActions::UnitAction>(hit->Action.AsObject()) : nullptr;
            if (auto* burn = unitAction ? Cast<TurrholdApplyBurn>(unitAction->Action.AsObject()) : nullptr) {
                burns.push_back(burn);
            }
        }
        return burns;
    }

    // Effects that do not end by time give -1, which cannot be mistaken for a real remaining time.
    static float Remaining(const StatusEffect& effect) {
        auto* timed = Cast<StatusEffectEndConditions::ByTime>(effect.EndCondition.AsObject());
        return timed ? timed->RemainTime() : -1.0f;
    }

    Ref<StatusEffect> TowerBurnOn(Unit& unit) {
        // Asks the manager instead of comparing with Burn, because the effect carries a private
        // copy of that config.
        return Find(unit, [this](StatusEffect& effect) { return Manager->IsTurrholdBurn(*effect.Config); });
    }
};

TEST_F(TurrholdTowerActionsTest, ABurnIsAPrivateCopyThatDealsTheTowersDamage) {
    Unit& enemy = SpawnEnemy({8, 0}, R"({"Stats": {"Health": 1000}})");
    MakeBurn(7, 3)->Apply(enemy, {});
    const Ref<StatusEffect> burning = TowerBurnOn(enemy);
    ASSERT_TRUE(burning);
    EXPECT_NE(burning->Config.Get(), Burn.Get()) << "the shared asset is never put on an enemy";
    EXPECT_FLOAT_EQ(Remaining(*burning), 3.0f);

    // Long enough for the burn to tick, yet well inside its 3 seconds.
    StepSeconds(1.1f);
    const float lost = 1000.0f - enemy.Health->Health;
    // Needed beside the next check, since a loss of 0 would also leave no remainder. A loss of 14
    // passes both, while 15 would leave 1.
    EXPECT_GT(lost, 0.0f);
    EXPECT_FLOAT_EQ(std::fmod(lost, 7.0f), 0.0f) << "every tick takes the tower's burn damage";
    // A ValueGetters::Value found here would mean that the tower's fixed number had been written
    // into the shared asset.
    auto* sharedDamage = Cast<UnitActions::Damage>(Burn->PeriodicAction.AsObject());
    EXPECT_FALSE(Cast<ValueGetters::Value>(sharedDamage->Value.AsObject())) << "the shared burn keeps its own damage";
}

TEST_F(TurrholdTowerActionsTest, ASecondBurnRenewsAShorterBurnButKeepsItsDamage) {
    Unit& enemy = SpawnEnemy({8, 0}, R"({"Stats": {"Health": 100000}})");
    // The first burn is weaker but longer, the second stronger but shorter, so time and damage can
    // be told apart.
    const Ref<TurrholdApplyBurn> first = MakeBurn(7, 5);
    const Ref<TurrholdApplyBurn> second = MakeBurn(50, 3);
    first->Apply(enemy, {});
    second->Apply(enemy, {});
    const Ref<StatusEffect> burning = TowerBurnOn(enemy);
    EXPECT_FLOAT_EQ(Remaining(*burning), 5.0f) << "five seconds left stay";
    EXPECT_EQ(burning->Config.Get(), first->Clone.Get());

    // Leaves about 5 - 4 = 1 second, less than the second burn's 3, so applying it again now has
    // to lengthen the timer.
    StepSeconds(4.0f);
    ASSERT_LT(Remaining(*burning), 3.0f);
    second->Apply(enemy, {});
    // Read through the effect found earlier, which shows that the running burn was renewed in
    // place and not swapped for another.
    EXPECT_FLOAT_EQ(Remaining(*burning), 3.0f);
    EXPECT_EQ(TowerBurnOn(enemy)->Config.Get(), first->Clone.Get()) << "it burns with the first tower's damage";
}

TEST_F(TurrholdTowerActionsTest, ABurnMadeBeforeTheClonesWereDestroyedMakesANewOne) {
    Unit& enemy = SpawnEnemy({8, 0}, R"({"Stats": {"Health": 1000}})");
    const Ref<TurrholdApplyBurn> burn = MakeBurn(7, 3);
    burn->Apply(enemy, {});
    // Holding this Ref keeps the old clone alive, so a new one cannot be given the same address
    // and the pointer comparison below means something.
    const Ref<StatusEffectConfig> firstClone = burn->Clone;
    // The burn action outlives this call, so its next Apply has to notice that its clone is gone.
    Manager->DestroyRuntimeClones();
    Unit& other = SpawnEnemy({-8, 0});
    burn->Apply(other, {});
    EXPECT_NE(burn->Clone.Get(), firstClone.Get());
    EXPECT_TRUE(TowerBurnOn(other));
}

TEST_F(TurrholdTowerActionsTest, FreezingLengthensAShorterFreezeAndTimesAPermanentOne) {
    Unit& enemy = SpawnEnemy({8, 0});
    const auto freeze = New<TurrholdApplyFreeze>();
    freeze->FreezEffect = Freeze;
    freeze->FreezDuration = 2.0f;
    freeze->Apply(enemy, {});
    // Unlike a burn, the freeze is found by the game's own config: only the effect's end condition
    // is changed, so no copy is needed.
    Ref<StatusEffect> frozen = enemy.Effects->FindEffect(*Freeze);
    ASSERT_TRUE(frozen);
    EXPECT_FLOAT_EQ(Remaining(*frozen), 2.0f);

    // Swapping in a half-second timer stands for a freeze that is nearly over. The next Apply must
    // bring it back to 2 seconds.
    frozen->EndCondition = New<StatusEffectEndConditions::ByTime>(0.5f);
    freeze->Apply(enemy, {});
    EXPECT_FLOAT_EQ(Remaining(*frozen), 2.0f);

    // A permanent freeze has no time left to compare, yet it too must end up with the 2-second
    // timer.
    frozen->EndCondition = New<StatusEffectEndConditions::Permanent>();
    freeze->Apply(enemy, {});
    EXPECT_FLOAT_EQ(Remaining(*frozen), 2.0f);
    EXPECT_FALSE(frozen->IsPermanent());
}

TEST_F(TurrholdTowerActionsTest, AZeroDurationNeverBurnsOrFreezes) {
    Unit& enemy = SpawnEnemy({8, 0});
    MakeBurn(7, 0)->Apply(enemy, {});
    const auto freeze = New<TurrholdApplyFreeze>();
    freeze->FreezEffect = Freeze;
    // FreezDuration is left at its default here, where the burn above is given its 0 outright.
    freeze->Apply(enemy, {});
    EXPECT_FALSE(TowerBurnOn(enemy));
    EXPECT_FALSE(enemy.Effects->HasEffect(*Freeze));
}

TEST_F(TurrholdTowerActionsTest, TheOverrideGivesTheTowerAPrivateWeaponWithItsLevelsStatsAndRewiredShots) {
    const Ref<UnitConfig> flame = Assets::Require<UnitConfig>("Turrhold/Towers/Units/Flame1");
    const Ref<Unit> tower = TheBattle().CreateUnit(*flame, {0, 6});
    // Taken before the override runs, because afterwards the tower's weapon points at the copy.
    const Ref<WeaponConfig> shared = tower->GetComponent<WeaponController>()->Weapon->Config;
    const auto override = New<TurrholdOverrideWeapon>();
    override->Damage = 33.0f;
    override->Range = 4.5f;
    override->Firerate = 0.25f;
    override->BurnEffect = Burn;
    override->BurnDamage = 9.0f;
    override->BurnDuration = 2.0f;
    override->Manager = Manager;
    override->Apply(*tower, {tower});

    const Ref<WeaponConfig> copy = tower->GetComponent<WeaponController>()->Weapon->Config;
    EXPECT_NE(copy.Get(), shared.Get());
    EXPECT_EQ(Manager->WeaponClones.size(), 1u);
    EXPECT_FLOAT_EQ(copy->CustomDamage->Get(), 33.0f);
    EXPECT_FLOAT_EQ(copy->Range, 4.5f);
    EXPECT_FLOAT_EQ(copy->Firerate->Get(), 0.25f);

    // Exactly one burn is expected, and the assertion guards the indexing below.
    const std::vector<TurrholdApplyBurn*> burns = BurnsOf(*copy);
    ASSERT_EQ(burns.size(), 1u);
    EXPECT_FLOAT_EQ(burns[0]->BurnDamage, 9.0f);
    EXPECT_EQ(burns[0]->SourceWeapon.Get(), copy.Get());
    // Copying only the outer config would fail here, as the burn would then show up in action
    // objects that both weapons share.
    EXPECT_TRUE(BurnsOf(*shared).empty()) << "the shared weapon keeps its own shots";

    Unit& enemy = SpawnEnemy({8, 0});
    // Apply has to run first, because the test then looks inside the Clone that the burn made.
    burns[0]->Apply(enemy, {tower});
    auto* counted = Cast<TurrholdWeaponContextAction>(burns[0]->Clone->PeriodicAction.AsObject());
    ASSERT_TRUE(counted) << "the burn's ticks count for the tower's weapon";
    EXPECT_EQ(counted->Weapon.Get(), copy.Get());
}

TEST_F(TurrholdTowerActionsTest, AMeleeTowerTakesItsLevelsStatsButKeepsItsOwnHits) {
    // Firerate 1.2, Range 3 and Damage 125 all differ from the override's 0.5, 2.5 and 33, so a
    // match below can only come from the override. The hit already adds a status effect, giving
    // the override something it could have replaced.
    const Ref<UnitConfig> swordsman = Assets::Parse<UnitConfig>(R"({ "$type": "UtilsUnitConfig",
        "Rigidbody": "Allies/TurretBody", "View": "Turrhold/Towers/Flame1Body", "Health": 1000, "Size": 0.45,
        "Components": [{ "$type": "UnitNoMove" }, { "$type": "WeaponController::Creator", "Weapon": {
          "$type": "MeleeWeaponConfig", "View": "Weapons/Sword", "Firerate": 1.2, "Range": 3, "Damage": 125,
          "ProjectileInitAction": { "$type": "ProjectileInitActions::ProjectileHitAction",
            "Action": { "$type": "ProjectileActions::UnitAction",
              "Action": { "$type": "UnitActions::AddStatusEffect", "Effect": "StatusEffects/Burn" } } } } }] })");
    const Ref<Unit> tower = TheBattle().CreateUnit(*swordsman, {0, 6});
    const auto override = New<TurrholdOverrideWeapon>();
    override->Damage = 33.0f;
    override->Range = 2.5f;
    override->Firerate = 0.5f;
    // A burn is offered here as well, so the untouched hit is down to the weapon being melee and
    // not to a missing effect.
    override->BurnEffect = Burn;
    override->BurnDuration = 2.0f;
    override->Manager = Manager;
    override->Apply(*tower, {tower});

    const Ref<WeaponConfig> copy = tower->GetComponent<WeaponController>()->Weapon->Config;
    EXPECT_FLOAT_EQ(copy->CustomDamage->Get(), 33.0f);
    EXPECT_FLOAT_EQ(copy->Range, 2.5f);
    EXPECT_FLOAT_EQ(copy->Firerate->Get(), 0.5f);
    auto* melee = Cast<MeleeWeaponConfig>(copy.Get());
    ASSERT_TRUE(melee);
    // Each layer is asserted before the next is opened, so a failure shows where the action chain
    // changed.
    auto* hit = Cast<ProjectileInitActions::ProjectileHitAction>(melee->ProjectileInitAction.AsObject());
    ASSERT_TRUE(hit);
    auto* shot = Cast<ProjectileActions::UnitAction>(hit->Action.AsObject());
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Cast<UnitActions::AddStatusEffect>(shot->Action.AsObject())) << "a melee hit is never rewired";
}

TEST_F(TurrholdTowerActionsTest, ABurningTowersWeaponCopyGoesWithItsFight) {
    // Cloned first, because the shot action is replaced below and the shared Flame asset must not
    // change.
    Ref<WeaponConfig> copy = Clone(*Assets::Require<WeaponConfig>("Turrhold/Towers/Weapons/Flame"));
    Ref<TurrholdApplyBurn> burn = MakeBurn(9, 1);
    burn->SourceWeapon = copy;
    {
        // The copy's shots carry the burn, as the override leaves them.
        const auto shot = New<ProjectileActions::UnitAction>();
        shot->Action = burn;
        const auto hit = New<ProjectileInitActions::ProjectileHitAction>();
        hit->Action = shot;
        // Closes the loop: the copy leads through hit and shot to the burn, whose SourceWeapon
        // names the copy. The block ends here so that its locals hold nothing afterwards.
        Cast<RangedWeaponConfig>(copy.Get())->ProjectileInitAction = hit;
    }
    Unit& enemy = SpawnEnemy({8, 0}, R"({"Stats": {"Health": 100000}})");
    burn->Apply(enemy, {});
    ASSERT_TRUE(TowerBurnOn(enemy));

    // A Handle does not keep its object alive and tests false once that object is gone, which lets
    // the test watch the copy.
    const Handle<WeaponConfig> weak = copy;
    // The test lets go of its own references first, then the battle ends and the manager drops its
    // clones. After that, only a loop of owning references could still hold the copy.
    copy = nullptr;
    burn = nullptr;
    EndBattle();
    Manager->DestroyRuntimeClones();
    EXPECT_FALSE(weak) << "the copy and its burn do not keep each other alive";
}

}
}
