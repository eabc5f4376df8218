#pragma once

#include "battle/runtime/arena/LevelPreset.h"
#include "engine/reflect/Asset.h"
#include "meta/diary/DiaryRecordData.h"
#include "meta/rewards/IReward.h"

#include <optional>
#include <vector>

namespace game {

class FeatureConfig;
class MetaResourceConfig;

/// The teleport: what batteries cost and pay, and its levels. Content: configs/Modes/TeleportConfig.
class TeleportConfig final : public Asset {
public:
    enum class RewardCategory { Common = 0, Rare = 1, Epic = 2 };

    /// A reward of the table that loaded batteries draw from.
    struct RewardWithWeight {
        Ref<IReward> Reward;
        float Weight = 0.0f;
        RewardCategory Category = RewardCategory::Common;
    };

    /// A level of the teleport, with its power level and the reward its level reward generator gives.
    struct TeleportLevelPreset : LevelPreset {
        int Power = 0;
        std::optional<DiaryRecordData> DiaryRecord;  ///< Optional: the diary's page of the level.
        Ref<IReward> Reward;                         ///< Optional.
    };

    /// Gives the reward of the level that the current teleport plays.
    class LevelRewardGenerator final : public IRewardGenerator {
    public:
        Ref<IReward> DefaultReward;

        Ref<IReward> GetReward(PlayerProfile& context) override;
    };

    Ref<FeatureConfig> Feature;
    Ref<MetaResourceConfig> BatteryResource;
    int BatteriesForMainChainLevel = 0;
    int MaxBatteriesCanLoad = 1;
    std::vector<int> BatteriesForLevel;  ///< The last one repeats for every later level.
    std::vector<RewardWithWeight> Rewards;
    std::vector<Ref<IReward>> PresetRewards;  ///< The first batteries ever loaded pay these, in order.
    std::vector<TeleportLevelPreset> PresetLevels;
    std::vector<TeleportLevelPreset> RepeatLevels;
    std::vector<float> CategoryPercents;  ///< Shown only.

    /// The preset of a level counted from 0: a preset level, else a repeat level by the index itself.
    const TeleportLevelPreset* GetPreset(int level) const;
    void OnPreprocessBuild() const;
    void CheckContent() const;
};

}
