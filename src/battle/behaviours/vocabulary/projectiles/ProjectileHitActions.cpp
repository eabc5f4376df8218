/*
 * Lets one hit set off several actions, which run in list order on the same projectile and unit.
 * Each element must be set, because unlike ProjectileActions::List this loop does not skip empty
 * ones.
 */
#include "battle/behaviours/vocabulary/projectiles/ProjectileHitActions.h"

#include "battle/units/projectiles/Projectile.h"
#include "battle/units/projectiles/ProjectileInitContext.h"
#include "battle/units/unit/Unit.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(ProjectileHitActions::List, IProjectileHitAction) {
    FIELD(Actions);
}

void ProjectileHitActions::List::Apply(Projectile& projectile, const ProjectileInitContext& context, Unit& unit) {
    for (const Ref<IProjectileHitAction>& action : Actions) {
        action->Apply(projectile, context, unit);
    }
}

}
