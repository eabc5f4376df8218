/*
 * Narrows a launch set-up step to one kind of projectile: a cast picks out direct projectiles, and
 * the listed options then run on them in list order, all with the same launch context.
 */
#include "battle/behaviours/vocabulary/projectiles/DirectProjectileActions.h"

#include "battle/units/projectiles/DirectProjectile.h"
#include "battle/units/projectiles/IDirectProjectileInit.h"
#include "battle/units/projectiles/Projectile.h"
#include "battle/units/projectiles/ProjectileInitContext.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(ProjectileInitActions::Direct::DirectProjectileActions, IProjectileInitAction) {
    FIELD(Actions);
}

void ProjectileInitActions::Direct::DirectProjectileActions::Apply(Projectile& projectile,
                                                                   const ProjectileInitContext& context) {
    // Cast gives null for any other kind of projectile, which then stays as it was.
    auto* direct = Cast<DirectProjectile>(&projectile);
    if (!direct) {
        return;
    }
    for (const Ref<IDirectProjectileInit>& action : Actions) {
        action->Apply(*direct, context);
    }
}

}
