/*
 * Holds the settings of a weapon kind and works out its range, damage and fire time on each call.
 * Damage comes from the first source that applies: the custom getter, the advanced getter, or a
 * percentage of a hero's attack.
 */
#include "battle/units/weapons/WeaponConfig.h"

#include "battle/behaviours/vocabulary/EvaluationContext.h"
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/behaviours/vocabulary/ValueGetters.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/hero/BattleHeroConfig.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/unit/HeroStats.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

namespace game {

namespace {

// Outside a battle, or while its hero has no stats, the configured hero's stats are used, so
// Battle::Config must be set by then.
Ref<HeroStats> CurrentHeroStats() {
    if (Battle::Active && Battle::Active->Hero && Battle::Active->Hero->Stats) {
        return Battle::Active->Hero->Stats;
    }
    return Battle::Config->Hero()->GetStats();
}

}

DESCRIBE(WeaponConfig, Asset) {
    FIELD(Icon).Optional();
    FIELD(Caption);
    FIELD(WeaponType);
    FIELD(UseCustomPosition);
    FIELD(CustomPosition);
    FIELD(DisableAiming);
    FIELD(DisableCriticalDamage);
    FIELD(Knockback);
    FIELD(UseUnitContext);
    FIELD(OnAddAction).Optional();
    FIELD(OnRemoveAction).Optional();
    FIELD(NoAim);
    FIELD(NoRotateToFacingDirection);
    FIELD(FireFirstTime);
    FIELD(Firerate).Optional();
    FIELD(FireDesync);
    FIELD(ClipSize).Optional();
    FIELD(ReloadTime).Optional();
    FIELD(DamageType);
    FIELD(UseAdvancedDamage);
    FIELD(Damage);
    FIELD(DamageAdvanced);
    FIELD(UseAdvancedRange);
    FIELD(Range);
    FIELD(RangeAdvanced);
}

// The advanced getters start with a value, so turning on a switch without giving one still works.
WeaponConfig::WeaponConfig()
    : Context(New<EvaluationContext>()),
      DamageAdvanced(New<ValueGetters::Value>(100.0f)),
      RangeAdvanced(New<ValueGetters::Value>(0.0f)) {}

float WeaponConfig::GetRange() const {
    return UseAdvancedRange ? RangeAdvanced->Get() : Range;
}

float WeaponConfig::GetDamage(const HeroStats* stats) const {
    if (CustomDamage) {
        return CustomDamage->Get();
    }
    if (UseAdvancedDamage) {
        return DamageAdvanced->Get();
    }
    // The current hero is looked up only when no stats are given. An attack of 50 with Damage at
    // 120 gives 60.
    const float attack = stats ? stats->Item(HeroStatType::Attack) : CurrentHeroStats()->Item(HeroStatType::Attack);
    return attack * Damage / 100.0f;
}

float WeaponConfig::GetFirerate() const {
    // Without a getter the time between attacks is 0.
    return Firerate ? Firerate->Get() : 0.0f;
}

}
