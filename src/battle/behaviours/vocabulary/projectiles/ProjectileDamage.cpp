/*
 * Builds the part of a damage record that follows from the launch, the projectile and the
 * receiver. Callers then add the velocity and the source asset before they hand it to the
 * receiver.
 */
#include "battle/behaviours/vocabulary/projectiles/ProjectileDamage.h"

#include "battle/units/projectiles/Projectile.h"
#include "battle/units/projectiles/ProjectileInitContext.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/weapons/WeaponConfig.h"

namespace game {

Damage ProjectileDamage(Projectile& projectile, const ProjectileInitContext& context, Unit& receiver) {
    Damage damage;
    damage.Dealer = context.Owner;
    damage.AttackPoint = context.AttackPoint;
    damage.Value = context.GetDamage(projectile, receiver);
    damage.DamageType = projectile.DamageType;
    damage.Crit = context.CheckCrit(projectile, receiver);
    damage.WeaponConfig = context.Weapon ? context.Weapon->GetConfig() : nullptr;
    // Without a config from a weapon, the launch's own config serves if it is a WeaponConfig. If
    // not, the field stays null and criticals are disabled below.
    if (!damage.WeaponConfig) {
        damage.WeaponConfig = Cast<WeaponConfig>(context.Config);
    }
    damage.CritDisabled = !damage.WeaponConfig || damage.WeaponConfig->DisableCriticalDamage;
    return damage;
}

}
