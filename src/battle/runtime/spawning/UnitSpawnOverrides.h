#pragma once

#include "battle/runtime/arena/UnitOverrides.h"
#include "engine/scene/Component.h"

namespace game {

/// Beside a spawn point: changes to the units that it spawns, in place of those of the arena.
class UnitSpawnOverrides final : public Component {
public:
    std::vector<Ref<EnemyOverridesConfig>> EnemyOverrides;
    std::vector<Ref<UtilOverridesConfig>> UtilsOverrides;

    /// None for a kind that it does not change.
    Ref<EnemyOverridesData> GetOverrides(const EnemyConfig& enemy) { return _lookup.Find(EnemyOverrides, enemy); }
    Ref<UtilOverridesConfig> GetOverrides(const UtilsUnitConfig& unit) { return _lookup.Find(UtilsOverrides, unit); }

private:
    UnitOverridesLookup _lookup;
};

}
