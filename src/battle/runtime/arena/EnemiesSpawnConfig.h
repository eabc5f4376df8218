#pragma once

#include "battle/runtime/arena/UnitOverrides.h"
#include "core/math/MinMax.h"

namespace engine {
class Transform;
}

namespace game {

/// The settings of an arena's spawner, and its changes to single kinds of unit.
class EnemiesSpawnConfig final : public virtual Object {
public:
    int Seed = 0;                           ///< 0 draws one.
    MinMax DistanceToHero = {3.0f, 10.0f};  ///< The ring in which groups are placed.
    float SpawnTimeScatter = 0.2f;          ///< Each mark is up to this many seconds late.
    Handle<Transform> SpawnMarkTemplate;    ///< Optional.
    float SpawnMarkTime = 1.5f;             ///< Seconds from a mark to its unit.
    float MarkCancelDistance = 1.0f;        ///< A hero nearer than this cancels a spawn.
    std::vector<Ref<EnemyOverridesConfig>> Overrides;
    std::vector<Ref<UtilOverridesConfig>> UtilsOverrides;

    /// None for a kind that it does not change.
    Ref<EnemyOverridesData> GetOverrides(const EnemyConfig& enemy) { return _lookup.Find(Overrides, enemy); }
    Ref<UtilOverridesConfig> GetOverrides(const UtilsUnitConfig& unit) { return _lookup.Find(UtilsOverrides, unit); }

private:
    UnitOverridesLookup _lookup;
};

}
