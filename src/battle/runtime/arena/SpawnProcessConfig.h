#pragma once

#include "battle/runtime/arena/EnemiesGroupConfig.h"
#include "battle/runtime/arena/SpawnProcessScaleData.h"
#include "engine/object/OrderedMap.h"

namespace game {

class IPositionFilter;

/// The design of one stream of enemies within a wave. It is shared: scale a copy, never the original.
class SpawnProcessConfig final : public virtual Object {
public:
    float StartTime = 0.0f;               ///< Seconds from the start of the wave.
    Ref<IPositionFilter> PositionFilter;  ///< Optional.
    float SpawnInterval = 0.0f;
    int SpawnsCount = 1;
    int GroupsCountPerSpawn = 1;
    Ref<EnemiesGroupConfig> EnemiesGroup;
    /// The most of its units alive at once, made ready while the battle loads so that its spawns take them from the
    /// pool; 0 makes none ahead.
    int MostAlive = 0;

    int TotalUnitsCount() const { return SpawnsCount * GroupSize(); }
    /// The units of one spawn.
    int GroupSize() const { return GroupsCountPerSpawn * EnemiesGroup->Count; }
    /// A single spawn counts as lasting one interval.
    float EndTime() const;

    /// Member-wise: the copy shares the group and the filter.
    Ref<SpawnProcessConfig> Clone() const { return New<SpawnProcessConfig>(*this); }
    /// Gives this very configuration for a negative scale.
    Ref<SpawnProcessConfig> CloneScaled(const SpawnProcessScaleData& scale);
    /// Scales the number of spawns first, and the size of the group by what is left over.
    void ScaleAmountTo(const SpawnProcessScaleData& scale);

    void SumUnits(OrderedMap<Ref<UnitConfig>, int>& units) const;
    /// Adds MostAlive to its kind of unit.
    void SumMostAlive(OrderedMap<Ref<UnitConfig>, int>& units) const;
};

}
