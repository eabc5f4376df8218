/*
 * Describes the tables for generated levels to content and picks the spawns that are in play at a
 * given level. References hold names and ids as strings, not the objects themselves. A teleport
 * group hands its build hook on to its presets, adding their position to the context.
 */
#include "battle/runtime/arena/GenerateLevelsConfig.h"

#include "battle/runtime/arena/ArenaFeatureConfig.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(SpawnReference) {
    FIELD(SpawnName);
    FIELD(FeatureIds);
    type.Shorthand("SpawnName");
}

DESCRIBE(ArenaReference) {
    FIELD(ArenaName);
    FIELD(BackId);
    FIELD(FeatureIds);
    type.Shorthand("ArenaName");
}

DESCRIBE(SpawnsByLevel) {
    FIELD(SpawnLevels);
    FIELD(SpawnReferences);
}

DESCRIBE(GenerateLevelsConfig::SpawnsByFeaturesData) {
    FIELD(Features);
    FIELD(SpawnsByLevel);
}

DESCRIBE(GenerateLevelsConfig::MutuallyExclusiveFeaturesData) {
    FIELD(Features);
    type.Shorthand("Features");
}

DESCRIBE(GenerateLevelsConfig::TeleportOutGroup) {
    FIELD(Levels);
    type.Shorthand("Levels");
}

DESCRIBE(GenerateLevelsConfig) {
    FIELD(LevelsInSegment);
    FIELD(BossLevelNum);
    FIELD(BonusLevelNum);
    FIELD(LoreLevelNums);
    FIELD(ExtremelyHardLevelNums);
    FIELD(HardLevelNums);
    FIELD(LandscapeCommonWeight);
    FIELD(LandscapeHardWeight);
    FIELD(SpawnCommonWeight);
    FIELD(SpawnHardWeight);
    FIELD(MaxFeaturesWhenAdd);
    FIELD(AddAssistChance);
    FIELD(AddFunChance);
    FIELD(MaxFeaturesWhenAddSecondFun);
    FIELD(AddSecondFunChance);
    FIELD(AddEnemiesAmountFeature).Optional();
    FIELD(BonusLevelPresets);
    FIELD(TeleportOutPresets);
    FIELD(TeleportFeature).Optional();
    FIELD(SpawnsByFeatures);
    FIELD(SpawnsOther);
    FIELD(MutuallyExclusiveFeatures);
    FIELD(LandscapeReferences);
}

ArenaReference ArenaReference::Create(std::string name, std::string back, std::vector<std::string> features) {
    // The values go in by field order, so swapping the two string fields of ArenaReference would
    // exchange name and background and still compile.
    return {std::move(name), std::move(back), std::move(features)};
}

std::vector<SpawnReference> SpawnsByLevel::GetSpawnsFor(int level, const SpawnLevelGetter& getLevel) const {
    int count = CollectionExtensions::Count(SpawnLevels);
    // Walks back from the end, which relies on ascending levels. With levels 1, 5 and 10 and a
    // level of 7, the 10 is dropped and count stops at 2, giving the first two references.
    while (count > 0 && SpawnLevels[count - 1] > level) {
        --count;
    }
    // At a level below the first entry count is 0, and the maximum raises it to 1 so that the
    // first reference is still given.
    return CollectionExtensions::Slice(SpawnReferences, 0, std::max(count, 1));
}

void GenerateLevelsConfig::TeleportOutGroup::OnPreprocessBuild(const std::string& context) const {
    for (int index = 0; index < CollectionExtensions::Count(Levels); ++index) {
        // The index starts at 0, so the first preset of a group is reported as level 0.
        Levels[index].OnPreprocessBuild(Format("{0} level {1}", context, index));
    }
}

}
