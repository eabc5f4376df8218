/*
 * Each action here fills in a damage record and hands it to the target's health, which decides
 * what the hit finally does. They differ in who counts as the dealer and where the amount comes
 * from: a configured value with bonuses, a share of maximum health, or all current health.
 * Critical hits are rolled here only for the configured kind, before the record is handed over.
 */
#include "battle/behaviours/vocabulary/actions/DamageActions.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/Damage.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/HeroStatType.h"
#include "battle/units/unit/HeroStats.h"
#include "battle/units/unit/Unit.h"
#include "core/pools/ReturnToSceneObjectPoolWithDelay.h"
#include "core/pools/SceneObjectPool.h"
#include "core/random/IRandom.h"
#include "core/values/IValueGetter.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Describe.h"

namespace game {

float UnitActions::RollCrit() {
    const HeroStats& stats = *Battle::Active->Hero->Stats;
    // The second roll happens only if the first fails. With chances of 10 and 20 and even rolls
    // from 0 to 100, 10% of hits get the mega multiplier and 18% the ordinary one, as 20% of the
    // remaining 90%.
    if (Battle::Active->Random->NextPercent() < stats.Item(HeroStatType::MegaCritChance)) {
        return stats.Item(HeroStatType::MegaCritMultiplayer);
    }
    if (Battle::Active->Random->NextPercent() < stats.Item(HeroStatType::CritChance)) {
        return stats.Item(HeroStatType::CritMultiplayer);
    }
    return 0.0f;
}

DESCRIBE(UnitActions::Damage, IUnitAction) {
    FIELD(DamageType);
    FIELD(Value);
    FIELD(IgnoreDefence);
    FIELD(UseIgnoreDamageAfterHit);
    FIELD(CheckCrit);
    FIELD(StatisticsName);
    FIELD(Root);
}

void UnitActions::Damage::Apply(Unit& unit, const UnitActionContext& context) {
    game::Damage damage;
    damage.Crit = CheckCrit ? RollCrit() : 0.0f;

    float factor = 1.0f;
    // Without an owner the hit still lands, but with no dealer, no attack point and a factor of 1.
    // The lock stops enemies only.
    if (Unit* dealer = context.Owner.Get()) {
        if (dealer->IsEnemy && dealer->AttackLocker.IsLocked()) {
            return;
        }
        damage.Dealer = dealer;
        damage.AttackPoint = dealer->Transform->Position;
        // Bonuses are added to 1 before multiplying: a sum of 0.5 turns a value of 20 into 30.
        factor += dealer->GetDamageBonuses(DamageType, &unit, dealer, damage.AttackPoint);
    }

    damage.Value = factor * Value->Get();
    damage.DamageType = DamageType;
    damage.IgnoreDefence = IgnoreDefence;
    damage.UseIgnoreDamageAfterHit = UseIgnoreDamageAfterHit;
    damage.ConfigAsset = Root.Ref;
    damage.WeaponConfig = context.WeaponConfig;
    // A failed roll also leaves Crit at 0, so this flag is what tells it apart from a hit that
    // could not be critical.
    damage.CritDisabled = !CheckCrit;
    unit.Health->ReceiveDamage(std::move(damage), false, true,
                               StatisticsName.empty() ? context.StatisticsName : StatisticsName);
}

DESCRIBE(UnitActions::DamageByUnitHealthPercent, IUnitAction) {
    FIELD(Percent);
    FIELD(DamageType);
    FIELD(IgnoreDefence);
    FIELD(Silent);
    FIELD(ApplyAchievement);
}

void UnitActions::DamageByUnitHealthPercent::Apply(Unit& unit, const UnitActionContext& context) {
    game::Damage damage;
    // The unit is its own dealer, whoever owns the context.
    damage.Dealer = unit;
    damage.AttackPoint = unit.Transform->Position;
    // The share is of maximum health, so repeated hits ask for the same amount: 15 percent of 200
    // is 30 at any current health.
    damage.Value = unit.Health->MaxHealth() * Percent->Get() / 100.0f;
    damage.DamageType = DamageType;
    damage.IgnoreDefence = IgnoreDefence;
    damage.WeaponConfig = context.WeaponConfig;
    unit.Health->ReceiveDamage(std::move(damage), Silent, ApplyAchievement);
}

DESCRIBE(UnitActions::Kill, IUnitAction) {
    FIELD(KillFx).Optional();
    FIELD(ShowDamageFx);
    FIELD(IgnoreLockInstantKill);
    FIELD(Root);
}

void UnitActions::Kill::Apply(Unit& unit, const UnitActionContext& context) {
    // The lock is checked before the effect is made, so a refused kill shows nothing.
    if (unit.Health->LockInstantKill && !IgnoreLockInstantKill) {
        return;
    }
    if (KillFx) {
        // The effect is placed at depth 0 and gets the pool it came from through Init.
        const Vector2 position = unit.Transform->Position;
        Battle::Active->Pool->Get(KillFx, Vector3{position.X, position.Y, 0.0f})->Init(Battle::Active->Pool);
    }

    game::Damage damage;
    damage.Dealer = context.Owner;
    // The amount is exactly the current health, so defence has to be ignored for it to arrive
    // whole.
    damage.Value = unit.Health->Health;
    damage.IgnoreDefence = true;
    damage.DontShowFXs = !ShowDamageFx;
    damage.ConfigAsset = Root.Ref;
    damage.WeaponConfig = context.WeaponConfig;
    unit.Health->ReceiveDamage(std::move(damage));
}

}
