#pragma once

#include "meta/rewards/IReward.h"
#include "modes/mining/idle_miner/IdleMinerObject.h"
#include "modes/mining/idle_miner/IdleMinerObjectConfig.h"
#include "modes/mining/idle_miner/drops/RewardByWeightWithId.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class IdleMinerElementUI;
class IdleMinerOrePresetConfig;
class RewardByWeightWithId;
struct RewardPick;

/// An ore that workers mine: its kind and level, the particles of its breaking and the label over it.
class IdleMinerOre final : public IdleMinerObject {
public:
    IdleMinerObjectConfig ObjectConfig;
    Handle<engine::ParticleSystem> MiningParticles;
    Handle<IdleMinerElementUI> ElementUI;

    IdleMinerObjectType Type() const override { return IdleMinerObjectType::Ore; }
    Vector2Int Size() const override { return ObjectConfig.Size(); }

    int Level() const { return ObjectConfig.Level; }
    int MinWorkerLevel() const { return ObjectConfig.MinWorkerLevel(); }
    Ref<RewardByWeightWithId> DropPreset() const { return ObjectConfig.DropPreset(); }
    const Ref<IdleMinerOrePresetConfig>& Preset() const { return ObjectConfig.Preset; }
    /// Empty without a preset.
    std::string PresetName() const;

    /// Seconds for a worker of that level: grown by the ore's level, cut by the worker's levels above the needed one,
    /// rounded up to the configuration's step and not below the floor.
    float GetMiningTime(int workerLevel) const;
    /// A weighted pick from the drop table; none without one.
    std::optional<RewardPick> PickReward() const;
    /// The reward of one fresh pick, or nothing.
    RewardList CalculateRewards() const;

    void OnLoaded() override;
    void RefreshAvailabilityVisual();
    void OnMiningStarted() override;
    void UpdateTimerText();
    void OnMiningProgress(float progress) override;
    void OnMiningCompleted() override;
    void OnMiningStopped() override;
    void RefreshVisual() override { RefreshAvailabilityVisual(); }
    void ShowRewardVisual() override;
    void PlayCollectionAnimation() override;

private:
    void WhenDestroyed() override;
};

}
