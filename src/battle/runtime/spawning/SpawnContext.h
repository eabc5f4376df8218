#pragma once

#include "core/pools/PooledMemory.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

class EnemyOverridesData;
class UtilOverridesConfig;

/// What travels with the creation of one unit.
class SpawnContext final : public virtual Object, public PooledMemory<SpawnContext> {
public:
    Ref<EnemyOverridesData> EnemyOverrides;
    Ref<UtilOverridesConfig> UtilOverrides;
    float HPScale = 1.0f;  ///< 0 or less counts as 1, here and in the next.
    float DamageScale = 1.0f;
};

}
