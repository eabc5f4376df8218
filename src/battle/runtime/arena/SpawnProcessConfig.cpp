/*
 * Scales the amount of enemies in a stream and sums its units for each kind. CloneScaled is the
 * way in for shared configurations: it copies first and lets ScaleAmountTo change only the copy.
 * Scaling splits one factor between the number of spawns and the group size, then adjusts the
 * interval to the new number of spawns.
 */
#include "battle/runtime/arena/SpawnProcessConfig.h"

#include "battle/runtime/spawning/PositionFilter.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

int ScaleCount(int count, float factor) {
    const int scaled = Math::RoundToInt(factor * static_cast<float>(count));
    // A factor of 0 still leaves one, so scaling never removes a stream and the ratios below never
    // divide by 0.
    return scaled == 0 ? 1 : scaled;
}

float Ratio(int dividend, int divisor) {
    return static_cast<float>(dividend) / static_cast<float>(divisor);
}

}

DESCRIBE(SpawnProcessScaleData) {
    FIELD(Scale);
    FIELD(SpawnIntervalScale);
    FIELD(KeepProcessDuration);
    type.Shorthand("Scale");
}

DESCRIBE(SpawnProcessConfig) {
    FIELD(StartTime);
    FIELD(PositionFilter).Optional();
    FIELD(SpawnInterval);
    FIELD(SpawnsCount);
    FIELD(GroupsCountPerSpawn);
    FIELD(EnemiesGroup);
    FIELD(MostAlive);
    type.Shorthand("EnemiesGroup");
}

float SpawnProcessConfig::EndTime() const {
    // Three spawns from second 2 at an interval of 5 end at 12; a single one ends at 7.
    return StartTime + SpawnInterval * static_cast<float>(std::max(SpawnsCount - 1, 1));
}

Ref<SpawnProcessConfig> SpawnProcessConfig::CloneScaled(const SpawnProcessScaleData& scale) {
    if (scale.Scale < 0.0f) {
        return this;
    }
    const Ref<SpawnProcessConfig> copy = Clone();
    copy->ScaleAmountTo(scale);
    return copy;
}

void SpawnProcessConfig::ScaleAmountTo(const SpawnProcessScaleData& scale) {
    float factor = scale.Scale;
    if (factor < 0.0f) {
        return;
    }
    if (!scale.KeepProcessDuration) {
        StartTime *= factor;
    }

    const int spawnsBefore = SpawnsCount;
    // Clone shares the group between copies, so it is cloned here before its count changes.
    EnemiesGroup = EnemiesGroup->Clone();
    if (EnemiesGroup->Count <= 1) {
        SpawnsCount = ScaleCount(spawnsBefore, factor);
    } else {
        if (spawnsBefore >= 2) {
            SpawnsCount = ScaleCount(spawnsBefore, factor);
            // What rounding took from the spawns goes to the group. Scaling 4 spawns of 10 units
            // by 0.3 gives 1 spawn; the factor left is 0.3 / 0.25 = 1.2, so the group grows to 12,
            // which is 0.3 of the former 40.
            factor /= Ratio(SpawnsCount, spawnsBefore);
        }
        EnemiesGroup->Count = ScaleCount(EnemiesGroup->Count, factor);
    }

    if (scale.KeepProcessDuration && SpawnsCount != spawnsBefore) {
        // Going from 4 spawns to 8 halves the interval, so spawns times interval stays the same.
        SpawnInterval *= Ratio(spawnsBefore, SpawnsCount);
    }
    SpawnInterval *= scale.SpawnIntervalScale;
}

void SpawnProcessConfig::SumUnits(OrderedMap<Ref<UnitConfig>, int>& units) const {
    units[EnemiesGroup->Enemy.Get()] += TotalUnitsCount();
}

void SpawnProcessConfig::SumMostAlive(OrderedMap<Ref<UnitConfig>, int>& units) const {
    if (MostAlive > 0 && EnemiesGroup && EnemiesGroup->Enemy) {
        units[EnemiesGroup->Enemy.Get()] += MostAlive;
    }
}

}
