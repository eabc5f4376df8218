#pragma once

#include "battle/units/projectiles/BeamProjectile.h"
#include "battle/units/weapons/RangedWeaponConfig.h"

namespace game {

/// A weapon whose shots are instant rays.
class BeamWeaponConfig final : public RangedWeaponConfig {
public:
    Handle<BeamProjectile> Projectile;
    float BeamWidth = 1.0f;
    LayerMask HitMask;  ///< Empty: the enemies' layers.
    BeamProjectile::LengthMode Length = BeamProjectile::LengthMode::ToTarget;
    Ref<IValueGetter> DamageDelayOverride;  ///< Seconds until a beam hits; by default the weapon's fire time.
    float ChainHold = 0.08f;                ///< Seconds for which a chain stays visible.

    Handle<game::Projectile> CreateProjectile(const ProjectileInitContext& context) override;
    Handle<game::Projectile> CreateFakeProjectile(Vector2 position, Vector2 direction,
                                                  Handle<Transform> parent) override;

private:
    float DamageDelay(const ProjectileInitContext& context) const;
};

}
