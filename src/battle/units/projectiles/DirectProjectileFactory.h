#pragma once

#include "battle/runtime/arena/BattleType.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

class DirectProjectile;

/// Makes flying projectiles, from the battle's pool where its mode allows that.
namespace DirectProjectileFactory {

bool PoolingActive();
void SetPoolingEnabled(bool enabled);
void SetPoolingEnabledForBattle(BattleType type);

Handle<DirectProjectile> Create(Handle<DirectProjectile> original, Vector2 position);
/// True when it went back to the pool.
bool TryRelease(DirectProjectile& projectile);
/// Only plain direct projectiles are pooled, none of their kinds.
bool CanReuse(const DirectProjectile& projectile);

}

}
