/*
 * Declares a weapon configuration that pairs a projectile prefab with the steps that set it up.
 */
#pragma once

#include "battle/units/weapons/RangedWeaponConfig.h"

namespace game {

class DirectProjectile;
class DirectProjectileInit;
class IDirectProjectileInit;

/// A weapon whose projectiles fly.
class DirectProjectileWeaponConfig final : public RangedWeaponConfig {
public:
    Handle<DirectProjectile> Projectile;
    Ref<DirectProjectileInit> Config;
    // Applied in list order to every battle projectile, after the main configuration, so a later
    // action can change what an earlier one set.
    std::vector<Ref<IDirectProjectileInit>> CreateActions;

    DirectProjectileWeaponConfig();

    Handle<game::Projectile> CreateProjectile(const ProjectileInitContext& context) override;
    Handle<game::Projectile> CreateFakeProjectile(Vector2 position, Vector2 direction,
                                                  Handle<Transform> parent) override;

private:
    // Looks through CreateActions only.
    bool HasCreateActionLike(const IDirectProjectileInit& action) const;
};

}
