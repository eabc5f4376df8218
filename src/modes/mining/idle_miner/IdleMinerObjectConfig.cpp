/*
 * Answers an ore's questions about size, level, time and drops from its preset, with a fixed
 * fallback for each when there is none.
 */
#include "modes/mining/idle_miner/IdleMinerObjectConfig.h"

#include "engine/reflect/Describe.h"
#include "modes/mining/idle_miner/IdleMinerOrePresetConfig.h"

namespace game {

DESCRIBE(IdleMinerObjectConfig) {
    FIELD(Preset).Optional();
    FIELD(Level);
}

Vector2Int IdleMinerObjectConfig::Size() const {
    return Preset ? Preset->Size : Vector2Int{1, 1};
}

int IdleMinerObjectConfig::MinWorkerLevel() const {
    // A preset for level 2 on a level-3 ore needs a level-4 worker: 2 + 3 - 1. Without a preset,
    // Level does not count.
    return Preset ? Preset->MinWorkerLevel + Level - 1 : 1;
}

Ref<RewardByWeightWithId> IdleMinerObjectConfig::DropPreset() const {
    return Preset ? Preset->DropPreset : nullptr;
}

float IdleMinerObjectConfig::TimeGrowthPerObjectLevel() const {
    return Preset ? Preset->TimeGrowthPerObjectLevel : 0.2f;
}

float IdleMinerObjectConfig::TimeReductionPerWorkerLevel() const {
    return Preset ? Preset->TimeReductionPerWorkerLevel : 0.1f;
}

float IdleMinerObjectConfig::BaseTime() const {
    return Preset ? Preset->BaseTime : 10.0f;
}

float IdleMinerObjectConfig::MinMiningTime() const {
    // Negative means no floor of its own; the ore then uses the event's minimum.
    return Preset ? Preset->MinMiningTime : -1.0f;
}

}
