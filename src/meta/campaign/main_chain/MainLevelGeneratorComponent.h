#pragma once

#include "battle/runtime/arena/ArenaFeatureConfig.h"
#include "battle/runtime/arena/LevelsConfig.h"
#include "meta/profile/ProfileComponentBase.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace game {

class SystemRandom;

/// Gives every campaign level its type and its arenas, as a pure function of the level's number: the designers'
/// presets for the first levels and the listed overrides, and beyond them a choice seeded by the level or its segment
/// of landscape, spawn and features, with the harder levels at seeded places of each segment.
class MainLevelGeneratorComponent final : public ProfileComponentBase {
public:
    /// The features of one level as it is generated.
    struct LevelFeaturesData {
        std::vector<std::string> Features;  ///< In the order they were added.
        std::set<ArenaFeatureType> Types;
        std::set<std::string> ExcludeFromAdd;
        std::vector<std::vector<std::string>> MutuallyExclusiveFeatures;

        bool Has(const std::string& id) const;
        /// Adds it, and shuts out every feature that cannot stand beside it.
        void Add(const std::string& id, const ArenaFeatureConfig* feature);
        /// Adds it unless something already shut it out.
        void AddIfNotExcluded(const std::string& id, const ArenaFeatureConfig* feature);
    };

    /// Landscapes sorted by the features they bring, additional features left out.
    struct LandscapesData {
        std::vector<std::string> FeaturesFromLandscapes;  ///< In the order first seen.
        std::map<std::string, std::vector<ArenaReference>> LandscapesByFeature;
        std::vector<ArenaReference> LandscapesWithoutFeatures;
    };

    /// Spawns sorted by the features they bring, additional features left out.
    struct SpawnsData {
        std::vector<std::string> FeaturesFromSpawns;  ///< In the order first seen.
        std::map<std::string, std::vector<SpawnReference>> SpawnsByFeature;
        std::vector<SpawnReference> SpawnsWithoutFeatures;
    };

    /// Reads this catalogue in place of the main campaign's, for a battle started before any profile has loaded.
    void UseCatalogue(Ref<LevelsConfig> catalogue) { _catalogue = std::move(catalogue); }
    const LevelsConfig& Config() const;
    const GenerateLevelsConfig& GenerateConfig() const { return Config().GenerateLevels; }

    /// A level below 1 is read as 1, with a warning.
    LevelType GetLevelType(int level) const;
    bool IsBossLevel(int level) const { return GetLevelType(level) == LevelType::Boss; }
    bool IsBossOrLoreLevel(int level) const;
    bool LevelHasPreset(int level) const { return GetLevelPreset(level) != nullptr; }
    std::vector<ArenaInfo> GetLevel(int level) const;
    int GetSegmentIndex(int level) const;
    /// From 1 to the segment's length.
    int GetLevelInSegment(int level) const;
    /// None when there is no bonus preset.
    const LevelPreset* GetRandomBonusLevel(int level) const;
    /// From the lore levels; none without them. Valid until the next call.
    const LevelsConfig::LevelPreset* GetRandomBossLevel(int level) const;
    const LevelsConfig::LevelPreset* GetLoreLevel(int level) const;

private:
    static int CheckedLevel(int level);
    int LevelsInSegment() const;
    const LevelsConfig::LevelPreset* GetLevelPreset(int level) const;
    LevelType GetGeneratedLevelType(int level) const;
    std::vector<ArenaInfo> GetGeneratedLevel(int level) const;
    std::vector<ArenaInfo> GenerateArena(int level, LevelType type) const;
    void AddTeleportOut(std::vector<ArenaInfo>& arenas, SystemRandom& random) const;
    bool HasTeleportFeature(const std::vector<std::string>& ids) const;

    ArenaReference PickLandscape(LevelType type, LevelFeaturesData& features, SystemRandom& random) const;
    SpawnReference PickSpawn(int level, LevelType type, LevelFeaturesData& features, SystemRandom& random) const;
    std::vector<SpawnReference> GetSpawnsData(int level, const LevelFeaturesData& features) const;
    void AddExtraFeatures(LevelType type, LevelFeaturesData& features, SystemRandom& random) const;
    void AddRandomFeatureToLevel(ArenaFeatureType featureType, LevelType type, LevelFeaturesData& features,
                                 SystemRandom& random) const;
    void AddFeatures(const std::vector<std::string>& ids, LevelFeaturesData& features) const;
    LevelFeaturesData NewFeaturesData() const;
    float FeatureWeight(const std::string& id, LevelType type) const;
    const ArenaFeatureConfig* Feature(const std::string& id) const;

    Ref<LevelsConfig> _catalogue;  ///< Optional.
    /// The lore levels' answer, kept while a level is read from it.
    mutable std::vector<LevelsConfig::LevelOverride> _loreLevels;
};

}
