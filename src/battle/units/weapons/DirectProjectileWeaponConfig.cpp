/*
 * Builds a flying projectile in a fixed order: spawn it, apply the main configuration, then the
 * weapon's own create actions, then the extra ones of the shot. The shot's overrides can replace
 * the prefab and the main configuration, but they only add to the actions. Each stage has its own
 * profiler section.
 */
#include "battle/units/weapons/DirectProjectileWeaponConfig.h"

#include "battle/behaviours/vocabulary/EvaluationContext.h"
#include "battle/runtime/core/ProfMarkers.h"
#include "battle/units/projectiles/DirectProjectile.h"
#include "battle/units/projectiles/DirectProjectileFactory.h"
#include "battle/units/projectiles/DirectProjectileInit.h"
#include "battle/units/projectiles/IDirectProjectileInit.h"
#include "battle/units/projectiles/ProjectileInitContext.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace game {

DESCRIBE(DirectProjectileWeaponConfig, RangedWeaponConfig) {
    FIELD(Projectile);
    FIELD(Config);
    FIELD(CreateActions);
}

// Config starts out non-null because both create methods use it without a check.
DirectProjectileWeaponConfig::DirectProjectileWeaponConfig() : Config(New<DirectProjectileInit>()) {}

Handle<Projectile> DirectProjectileWeaponConfig::CreateProjectile(const ProjectileInitContext& context) {
    const auto scope = Prof::Start(ProfMarkersProjectile::CreateProjectile);
    // Dereferenced unchecked, so a context must always carry overrides, even if they are empty.
    const ProjectileShootOverrides& overrides = *context.ShootOverrides;
    const Handle<DirectProjectile> original = overrides.Projectile ? overrides.Projectile : Projectile;
    const Ref<DirectProjectileInit> init = overrides.ProjectileConfig ? overrides.ProjectileConfig : Config;

    scope.Section(ProfMarkersProjectile::CreateProjectileSpawn);
    const Handle<DirectProjectile> projectile = DirectProjectileFactory::Create(original, context.AttackPoint);

    scope.Section(ProfMarkersProjectile::CreateProjectileConfigApply);
    // Must come before the Apply calls, so that they all run with this shot's context as the
    // current one.
    EvaluationContext::SetCurrent(context.Context);
    init->Apply(*projectile, context);

    scope.Section(ProfMarkersProjectile::CreateProjectileCreateActions);
    for (const Ref<IDirectProjectileInit>& action : CreateActions) {
        action->Apply(*projectile, context);
    }

    scope.Section(ProfMarkersProjectile::CreateProjectileAdditionalCreateActions);
    for (const Ref<IDirectProjectileInit>& action : overrides.AdditionalCreateActions) {
        // An extra action is skipped if the weapon already has one of its type. Extras are not
        // compared with each other, so two of the same type both apply.
        if (HasCreateActionLike(*action)) {
            Log::Error("!!!!!!");
        } else {
            action->Apply(*projectile, context);
        }
    }
    return projectile;
}

bool DirectProjectileWeaponConfig::HasCreateActionLike(const IDirectProjectileInit& action) const {
    return std::ranges::any_of(CreateActions, [&](const Ref<IDirectProjectileInit>& own) {
        // Compares the addresses of the type descriptions: two actions of one type match even when
        // their settings differ.
        return &TypeInfo::Of(*own) == &TypeInfo::Of(action);
    });
}

Handle<Projectile> DirectProjectileWeaponConfig::CreateFakeProjectile(Vector2 position, Vector2 direction,
                                                                      Handle<Transform> parent) {
    // Uses the weapon's own prefab and Config; overrides and create actions play no part.
    const Handle<DirectProjectile> projectile = Instantiate(Projectile, Vector3(position), {}, parent);
    Config->ApplyFake(*projectile, direction);
    return projectile;
}

}
