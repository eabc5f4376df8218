/*
 * Creates the beams of a weapon, both for battle and as fakes for show. A battle beam gets the
 * whole shot context and a damage delay, while a fake gets just its position, direction and width.
 */
#include "battle/units/weapons/BeamWeaponConfig.h"

#include "battle/behaviours/vocabulary/EvaluationContext.h"
#include "battle/runtime/core/Battle.h"
#include "battle/units/weapons/RangedWeapon.h"
#include "core/values/IValueGetter.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(BeamWeaponConfig, RangedWeaponConfig) {
    FIELD(Projectile);
    FIELD(BeamWidth);
    FIELD(HitMask);
    FIELD(Length);
    FIELD(DamageDelayOverride).Optional();
    FIELD(ChainHold);
}

Handle<Projectile> BeamWeaponConfig::CreateProjectile(const ProjectileInitContext& context) {
    // The context is made current before the beam is created and before DamageDelay asks its value
    // getter.
    EvaluationContext::SetCurrent(context.Context);
    const Handle<BeamProjectile> beam = Battle::Instantiate(Projectile, context.AttackPoint);
    beam->Setup(context, BeamWidth, HitMask, Length, DamageDelay(context), ChainHold);
    return beam;
}

// The override wins, then the fire time of the weapon that shoots. The configuration's own
// GetFirerate is the fallback when the context's weapon is not a RangedWeapon.
float BeamWeaponConfig::DamageDelay(const ProjectileInitContext& context) const {
    if (DamageDelayOverride) {
        return DamageDelayOverride->Get();
    }
    const Ref<RangedWeapon> weapon = Cast<RangedWeapon>(context.Weapon);
    return weapon ? weapon->GetFireTime() : GetFirerate();
}

Handle<Projectile> BeamWeaponConfig::CreateFakeProjectile(Vector2 position, Vector2 direction,
                                                          Handle<Transform> parent) {
    const Handle<BeamProjectile> beam = Instantiate(Projectile, Vector3(position), {}, parent);
    beam->SetupFake(position, direction, BeamWidth);
    return beam;
}

}
