/*
 * Declares a hit action that gets its behaviour from shared camera-shake settings, so that a shake
 * can stand wherever a hit action is expected.
 */
#pragma once

#include "battle/behaviours/vocabulary/CameraShakeSettings.h"
#include "battle/behaviours/vocabulary/IProjectileAction.h"

namespace game {

class Projectile;
struct ProjectileInitContext;
class Unit;

namespace ProjectileActions {

/// Shakes the battle's camera.
class CameraShakeOnHit final : public IProjectileHitAction, public CameraShakeSettings {
public:
    void Apply(Projectile& projectile, const ProjectileInitContext& context, Unit& unit) override;
};

}

}
