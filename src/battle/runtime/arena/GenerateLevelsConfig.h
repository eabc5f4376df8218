#pragma once

#include "battle/runtime/arena/LevelPreset.h"
#include "core/math/MinMax.h"

#include <functional>
#include <ranges>

namespace game {

class ArenaFeatureConfig;

/// Gives the level from which a spawn configuration may appear.
using SpawnLevelGetter = std::function<int(SpawnConfig&)>;

/// A spawn configuration for generated levels, with the features that it brings.
struct SpawnReference {
    std::string SpawnName;
    std::vector<std::string> FeatureIds;

    const std::string& GetSpawnName() const { return SpawnName; }
    std::vector<std::string> GetFeatureIds() const { return FeatureIds; }
    void OnPreprocessBuild() const {}
};

/// A landscape for generated levels, with its background and the features that it brings.
struct ArenaReference {
    std::string ArenaName;
    std::string BackId;
    std::vector<std::string> FeatureIds;

    static ArenaReference Create(std::string name, std::string back, std::vector<std::string> features);

    const std::string& GetArenaName() const { return ArenaName; }
    const std::string& GetBackgroundName() const { return BackId; }
    const std::vector<std::string>& GetFeatureIds() const { return FeatureIds; }
    void OnPreprocessBuild() const {}
};

/// Spawn configurations that come into play level by level.
struct SpawnsByLevel {
    std::vector<int> SpawnLevels;  ///< Ascending: the level from which the reference at the same place is in play.
    std::vector<SpawnReference> SpawnReferences;

    /// The first is in play at any level.
    std::vector<SpawnReference> GetSpawnsFor(int level, const SpawnLevelGetter& getLevel = {}) const;
    void OnPreprocessBuild(const SpawnLevelGetter& getLevel) const {}
};

/// The tables from which the meta-game generates levels. A place is a level's number within its segment, from 1.
struct GenerateLevelsConfig {
    /// Spawns that are kept for levels with these features.
    struct SpawnsByFeaturesData {
        std::vector<Ref<ArenaFeatureConfig>> Features;
        game::SpawnsByLevel SpawnsByLevel;

        void OnPreprocessBuild(const SpawnLevelGetter& getLevel) const {}
    };

    /// A level holds at most one of these.
    struct MutuallyExclusiveFeaturesData {
        std::vector<Ref<ArenaFeatureConfig>> Features;

        void OnPreprocessBuild(const SpawnLevelGetter& getLevel) const {}
    };

    /// The extra arenas of a level with the teleport feature.
    struct TeleportOutGroup {
        std::vector<LevelPreset> Levels;

        /// Each arena is made as it is read, and every pass over the result begins again at the first. The group must
        /// outlive what this gives.
        auto GetData() const { return std::views::transform(Levels, &LevelPreset::GetArenaInfo); }
        void OnPreprocessBuild(const std::string& context) const;
    };

    int LevelsInSegment = 0;
    int BossLevelNum = 0;  ///< Places, here and in the next four.
    int BonusLevelNum = 0;
    std::vector<int> LoreLevelNums;
    std::vector<MinMaxInt> ExtremelyHardLevelNums;  ///< One free place out of each range, as in the next.
    std::vector<MinMaxInt> HardLevelNums;
    float LandscapeCommonWeight = 0.0f;  ///< These four weigh the picks without a feature against those with one.
    float LandscapeHardWeight = 0.0f;
    float SpawnCommonWeight = 0.0f;
    float SpawnHardWeight = 0.0f;
    int MaxFeaturesWhenAdd = 0;    ///< Random features are added only below this many.
    float AddAssistChance = 0.0f;  ///< Percent, as are the other chances.
    float AddFunChance = 0.0f;
    int MaxFeaturesWhenAddSecondFun = 0;
    float AddSecondFunChance = 0.0f;
    Ref<ArenaFeatureConfig> AddEnemiesAmountFeature;  ///< Optional: goes with every assist feature.
    std::vector<LevelPreset> BonusLevelPresets;
    std::vector<TeleportOutGroup> TeleportOutPresets;
    Ref<ArenaFeatureConfig> TeleportFeature;  ///< Optional.
    std::vector<SpawnsByFeaturesData> SpawnsByFeatures;
    SpawnsByLevel SpawnsOther;
    std::vector<MutuallyExclusiveFeaturesData> MutuallyExclusiveFeatures;
    std::vector<ArenaReference> LandscapeReferences;

    const std::vector<ArenaReference>& GetLandscapes() const { return LandscapeReferences; }
    void OnPreprocessBuild(const SpawnLevelGetter& getLevel) const {}
};

}
