/*
 * Shakes the camera when a projectile hits a unit. The shake and its settings come from the
 * CameraShakeSettings base; the projectile, the launch and the unit have no influence on it.
 */
#include "battle/behaviours/vocabulary/projectiles/ProjectileCameraShake.h"

#include "battle/units/projectiles/Projectile.h"
#include "battle/units/projectiles/ProjectileInitContext.h"
#include "battle/units/unit/Unit.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(ProjectileActions::CameraShakeOnHit, IProjectileHitAction, CameraShakeSettings) {}

void ProjectileActions::CameraShakeOnHit::Apply(Projectile& projectile, const ProjectileInitContext& context,
                                                Unit& unit) {
    Shake();
}

}
