/*
 * Describes a wave's fields to content, sums its units through its spawn processes, and rejects a
 * wave that has neither goals nor a duration.
 */
#include "battle/runtime/arena/ArenaWaveConfig.h"

#include "battle/behaviours/executors/IModifySceneObject.h"
#include "battle/behaviours/level/Goal.h"
#include "battle/runtime/arena/SpawnProcessConfig.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace game {

DESCRIBE(ArenaWaveConfig) {
    FIELD(ShowBeforeWave).Optional();
    FIELD(ShowBeforeWaveModifier).Optional();
    FIELD(DisableAlternativeEnemiesBehaviour);
    FIELD(DisablePushSpawn);
    FIELD(WaveDuration);
    FIELD(Goals);
    FIELD(HPScale);
    FIELD(DamageScale);
    FIELD(ExpectedSpentCoin);
    FIELD(SpawnProcesses);
    FIELD(CheatAutoCollectDrop);
}

void ArenaWaveConfig::SumUnits(OrderedMap<Ref<UnitConfig>, int>& units) const {
    // The map is passed on uncleared, so a caller can gather several waves in one.
    for (const Ref<SpawnProcessConfig>& process : SpawnProcesses) {
        process->SumUnits(units);
    }
}

void ArenaWaveConfig::SumMostAlive(OrderedMap<Ref<UnitConfig>, int>& units) const {
    for (const Ref<SpawnProcessConfig>& process : SpawnProcesses) {
        process->SumMostAlive(units);
    }
}

void ArenaWaveConfig::CheckContent() const {
    // Without goals the timer is what completes the wave: a duration of 0 or -5 throws, while a
    // wave with goals passes here with 0.
    if (NoGoals() && WaveDuration <= 0.0f) {
        Throw("A wave without Goals needs a WaveDuration above 0");
    }
}

}
