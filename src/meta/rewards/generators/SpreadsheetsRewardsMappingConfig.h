#pragma once

#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "engine/reflect/Asset.h"
#include "meta/rewards/IReward.h"

namespace game {

class EvolveBonusConfig;
class IValueGetter;

/// The names under which rewards and value getters appear in the cells of the design spreadsheets.
class SpreadsheetsRewardsMappingConfig final : public Asset {
public:
    struct RewardWithName {
        std::string Name;
        Ref<IReward> Reward;
        Ref<EvolveBonusConfig> EvolveChanceBonus;  ///< Optional.
        bool ApplyArenaFeatureAddChance = false;
        ActiveArenaFeatures::Variable ArenaFeatureAddChance = ActiveArenaFeatures::Variable::BlueprintAddDropChance;
    };

    struct CustomValues {
        std::string Name;
        Ref<IValueGetter> Value;
    };

    std::vector<RewardWithName> Rewards;
    std::vector<CustomValues> Values;

    /// The value of the first entry of exactly that name; none when there is none.
    Ref<IValueGetter> GetValue(std::string_view name) const;
};

}
