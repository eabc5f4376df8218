#pragma once

#include "battle/units/UnitConfigRef.h"
#include "core/math/MinMax.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {
class Transform;
}

namespace game {

/// Enemies of one kind that appear together. Content may write a single one as its name.
class EnemiesGroupConfig final : public virtual Object {
public:
    UnitConfigRef Enemy;
    int Count = 1;
    float AreaSize = 1.0f;  ///< The radius over which the members are scattered.
    bool OverrideDistanceToHero = false;
    MinMax DistanceToHero;                ///< The ring in which the group's centre is sought.
    Handle<Transform> SpawnMarkTemplate;  ///< Optional: goes before the unit's mark and the spawner's.
    float SpawnMarkTime = 0.0f;

    Ref<EnemiesGroupConfig> Clone() const { return New<EnemiesGroupConfig>(*this); }

    void CheckContent() const;
};

}
