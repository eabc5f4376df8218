/*
 * Creates projectiles and takes them back, through the battle's pool or by plain instantiation.
 * Create and TryRelease put the same question to IsPooled, but at different times: if pooling is
 * switched off in between, TryRelease returns false and the caller has to destroy the object
 * itself.
 */
#include "battle/units/projectiles/DirectProjectileFactory.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/units/projectiles/DirectProjectile.h"
#include "core/pools/SceneObjectPool.h"
#include "engine/object/Log.h"
#include "engine/object/Statics.h"

namespace game::DirectProjectileFactory {

namespace {

bool poolingEnabled = false;

bool IsPooled(const DirectProjectile& projectile) {
    return poolingEnabled && CanReuse(projectile) && Battle::Active && Battle::Active->Pool;
}

}

ON_RESET {
    poolingEnabled = false;
}

bool PoolingActive() {
    return poolingEnabled;
}

void SetPoolingEnabled(bool enabled) {
    poolingEnabled = enabled;
}

void SetPoolingEnabledForBattle(BattleType type) {
    poolingEnabled = Battle::Config->Pool.IsDirectProjectilePoolsEnabledFor(type);
}

Handle<DirectProjectile> Create(Handle<DirectProjectile> original, Vector2 position) {
    if (!IsPooled(*original)) {
        return Battle::Instantiate(original, position);
    }
    const Handle<DirectProjectile> projectile = Battle::Active->Pool->Get(original, Vector3(position));
    // Follows Get because the reset reads the new position. It does not touch rotation and scale,
    // so these are set below.
    projectile->ResetForReuse();
    projectile->GetTransform().SetRotation(Quaternion::Identity);
    projectile->GetTransform().SetLocalScale(Vector3::One);
    return projectile;
}

bool TryRelease(DirectProjectile& projectile) {
    if (!IsPooled(projectile)) {
        return false;
    }
    if (!Battle::Active->Pool->Return(projectile)) {
        Log::Error("DirectProjectile создан мимо фабрики: " + projectile.GetSceneObject().Name());
        return false;
    }
    return true;
}

bool CanReuse(const DirectProjectile& projectile) {
    // Compares the exact type, so a BoomerangProjectile is refused: ResetForReuse knows nothing of
    // the fields that a derived kind adds.
    return typeid(projectile) == typeid(DirectProjectile);
}

}
