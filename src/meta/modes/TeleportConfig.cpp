/*
 * Describes the teleport's content, picks the preset for a level and checks that the content can
 * be played. GetPreset serves both the arena and the level reward generator, so the battle and its
 * reward come from the same entry. The content check throws on lists that the component's power
 * and reward calculations could not work with.
 */
#include "meta/modes/TeleportConfig.h"

#include "engine/format/Format.h"
#include "engine/object/Error.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/modes/TeleportComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/resources/MetaResourceConfig.h"

#include <algorithm>

namespace game {

DESCRIBE_ENUM(TeleportConfig::RewardCategory, Common, Rare, Epic);

DESCRIBE(TeleportConfig::RewardWithWeight) {
    FIELD(Reward);
    FIELD(Weight);
    FIELD(Category).Optional();
}

DESCRIBE(TeleportConfig::TeleportLevelPreset, LevelPreset) {
    FIELD(Power);
    FIELD(DiaryRecord).Optional();
    FIELD(Reward).Optional();
}

DESCRIBE(TeleportConfig::LevelRewardGenerator, IRewardGenerator) {
    FIELD(DefaultReward);
}

DESCRIBE(TeleportConfig, Asset) {
    FIELD(Feature);
    FIELD(BatteryResource);
    FIELD(BatteriesForMainChainLevel);
    FIELD(MaxBatteriesCanLoad);
    FIELD(BatteriesForLevel);
    FIELD(Rewards);
    FIELD(PresetRewards).Optional();
    FIELD(PresetLevels);
    FIELD(RepeatLevels);
    FIELD(CategoryPercents).Optional();
}

const TeleportConfig::TeleportLevelPreset* TeleportConfig::GetPreset(int level) const {
    if (level >= 0 && level < static_cast<int>(PresetLevels.size())) {
        return &PresetLevels[level];
    }
    if (RepeatLevels.empty()) {
        return nullptr;
    }
    const int count = static_cast<int>(RepeatLevels.size());
    // The level itself is the index, with no offset for the presets: with 3 presets and 4 repeat
    // levels, level 3 takes repeat 3 and level 4 takes repeat 0. Adding the count keeps a negative
    // level in range, so -1 gives 3.
    return &RepeatLevels[((level % count) + count) % count];
}

void TeleportConfig::OnPreprocessBuild() const {
    for (size_t index = 0; index < PresetLevels.size(); ++index) {
        PresetLevels[index].OnPreprocessBuild(Format("{0} preset level {1}", AssetName(), index));
    }
    for (size_t index = 0; index < RepeatLevels.size(); ++index) {
        RepeatLevels[index].OnPreprocessBuild(Format("{0} repeat level {1}", AssetName(), index));
    }
}

void TeleportConfig::CheckContent() const {
    OnPreprocessBuild();
    // Two presets are the least from which the component can take a power step for later levels.
    if (PresetLevels.size() < 2 || RepeatLevels.empty() || BatteriesForLevel.empty()) {
        Throw("The teleport needs two preset levels, a repeat level and the batteries of a level");
    }
    const bool drawable = std::any_of(Rewards.begin(), Rewards.end(),
                                      [](const RewardWithWeight& entry) { return entry.Reward && entry.Weight > 0; });
    if (!drawable) {
        Throw("The teleport's rewards need one with a positive weight");
    }
}

Ref<IReward> TeleportConfig::LevelRewardGenerator::GetReward(PlayerProfile& context) {
    TeleportComponent& teleport = context.Teleport();
    const int level = teleport.LevelToPlay();
    const TeleportLevelPreset* preset = teleport.Config() ? teleport.Config()->GetPreset(level) : nullptr;
    if (preset && preset->Reward) {
        return preset->Reward;
    }
    Log::Error(Format("Teleport LevelRewardGenerator reward not set {0}", level));
    // A missing preset or reward is logged and answered with the default, so a content gap does
    // not stop the payout.
    return DefaultReward;
}

}
