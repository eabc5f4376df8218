/*
 * Works out the numbers of one launch: range, knockback, damage and critical hits. Damage is the
 * projectile's own value scaled by the sum of its bonuses, and a crit chance is built the same way
 * from hero, weapon and shot stats. CheckCrit joins these parts into one decision for each hit,
 * trying a mega crit, then a guaranteed one, then an ordinary roll. Hero stats come from the
 * active battle, so the crit calculations need one.
 */
#include "battle/units/projectiles/ProjectileInitContext.h"

#include "battle/behaviours/vocabulary/ICritChanceBonus.h"
#include "battle/behaviours/vocabulary/IDamageBonus.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/projectiles/Projectile.h"
#include "battle/units/unit/HeroStats.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "core/random/IRandom.h"

namespace game {

namespace {

float HeroStat(HeroStatType type) {
    return Battle::Active->Hero->Stats->Item(type);
}

// A weapon crits only in the hands of a unit that is not an enemy, and only if its configuration,
// when it has one, does not forbid it.
bool CanCrit(const IProjectileWeapon& weapon) {
    const Ref<WeaponConfig> config = weapon.GetConfig();
    if (config && config->DisableCriticalDamage) {
        return false;
    }
    const Handle<Unit> holder = weapon.GetUnit();
    return holder && !holder->IsEnemy;
}

}

// Creates the stats and overrides that the default constructor leaves empty. GetBonusStat uses
// BonusStats without a check, so it needs a context made here or copied from one.
ProjectileInitContext::ProjectileInitContext(Handle<Unit> owner, Vector2 attackPoint, Vector2 targetPoint,
                                             Handle<Unit> targetUnit, Ref<IProjectileWeapon> weapon,
                                             Ref<IProjectileWeaponConfig> config, Ref<EvaluationContext> context,
                                             int shootIndex)
    : Owner(owner),
      AttackPoint(attackPoint),
      TargetPoint(targetPoint),
      TargetUnit(targetUnit),
      Weapon(std::move(weapon)),
      Config(std::move(config)),
      BonusStats(New<HeroStats>()),
      ShootOverrides(New<ProjectileShootOverrides>()),
      Context(std::move(context)),
      ShootIndex(shootIndex) {}

float ProjectileInitContext::GetRange() const {
    if (Weapon) {
        return Weapon->GetRange();
    }
    return Config ? Config->GetRange() : 0.0f;
}

float ProjectileInitContext::GetKnockback() const {
    if (Weapon) {
        return Weapon->GetKnockback();
    }
    return Config ? Config->GetKnockback() : 0.0f;
}

float ProjectileInitContext::GetDamage(const Projectile& projectile, Unit& receiver) const {
    return projectile.Damage * GetDamageBonusesMultiplier(projectile, receiver);
}

float ProjectileInitContext::GetDamageBonusesMultiplier(const Projectile& projectile, Unit& receiver) const {
    float sum = 0.0f;
    for (const Ref<IDamageBonus>& bonus : projectile.DamageBonuses) {
        sum += bonus->GetBonus(projectile.DamageType, &receiver, Owner.Get(), AttackPoint);
    }
    // Bonuses add up before they multiply: 0.2 and 0.3 turn a Damage of 10 into 15, not 15.6. No
    // bonuses give 1, which leaves the damage unchanged.
    return 1.0f + sum;
}

float ProjectileInitContext::GetCritChanceBonusesMultiplier(const Projectile& projectile, Unit& receiver) const {
    float sum = 0.0f;
    for (const Ref<ICritChanceBonus>& bonus : projectile.CritChanceBonuses) {
        sum += bonus->GetBonus(receiver);
    }
    return 1.0f + sum;
}

float ProjectileInitContext::GetBonusStat(HeroStatType type) const {
    // Both the weapon and its stats may be absent; either way only this shot's own addition
    // counts.
    const Ref<HeroStats> weaponStats = Weapon ? Weapon->GetBonusStats() : nullptr;
    return (weaponStats ? weaponStats->Item(type) : 0.0f) + BonusStats->Item(type);
}

float ProjectileInitContext::GetCritChance(const Projectile& projectile, Unit& receiver) const {
    const float chance = HeroStat(HeroStatType::CritChance) + GetBonusStat(HeroStatType::CritChance);
    // The bonuses scale the whole chance, not just the hero's part: 5 percent from the hero, 3
    // from weapon and shot, and bonuses of 0.5 give 8 * 1.5 = 12 percent.
    return chance * GetCritChanceBonusesMultiplier(projectile, receiver);
}

float ProjectileInitContext::GetCritMultiplier() const {
    return Weapon ? Weapon->GetCritMultiplier() : HeroStat(HeroStatType::CritMultiplayer);
}

float ProjectileInitContext::CheckCrit(Projectile& projectile, Unit& receiver) const {
    // Returning 0 means no critical hit, so a caller must not multiply the damage by it. Leaving
    // here also keeps the guaranteed crits and makes no roll.
    if (!Weapon || !CanCrit(*Weapon)) {
        return 0.0f;
    }
    IRandom& random = *Battle::Active->Random;
    const float megaChance = HeroStat(HeroStatType::MegaCritChance) + GetBonusStat(HeroStatType::MegaCritChance);
    // The mega crit is tried first, so when it succeeds it does not use up a guaranteed crit.
    if (random.NextPercent() < megaChance) {
        return HeroStat(HeroStatType::MegaCritMultiplayer);
    }
    if (projectile.GuaranteedCritsCount >= 1) {
        // The count lives on the projectile and is shared by all its hits, so with 2 left the next
        // two hits that fail the mega roll are ordinary crits for certain.
        --projectile.GuaranteedCritsCount;
        return GetCritMultiplier();
    }
    // This is a fresh roll, made only after the mega roll has failed. With a mega chance of 5
    // percent and a crit chance of 20 percent, ordinary crits come to 0.95 * 20 = 19 percent of
    // hits.
    const float roll = random.NextPercent();
    return roll < GetCritChance(projectile, receiver) ? GetCritMultiplier() : 0.0f;
}

}
