#pragma once

#include "battle/runtime/core/Rarity.h"
#include "core/random/ProbabilityByRange.h"
#include "core/services/SpreadsheetConfigAsset.h"
#include "core/services/SpreadsheetGrids.h"
#include "meta/heroes/EquipmentClass.h"
#include "meta/rewards/IReward.h"

#include <string>
#include <vector>

namespace game {

class EquipmentItemConfig;
class RewardsList;

/// The draws of one gacha chest type: scripted first rewards per chest level, otherwise a draw by rarity weights that
/// depend on the chest level, on a golden-ratio seed of the player. Every draw advances the chest's saved progress.
class GachaRewardGeneratorConfig : public SpreadsheetConfigAsset {
public:
    std::string Id;  ///< The chest type whose progress it reads; also names its seeds.
    std::vector<game::Rarity> Rarities;
    std::vector<Ref<RewardsList>> FirstRewards;  ///< Entry L - 1: the k-th draw at chest level L.
    std::string Range;                           ///< Spreadsheet import setting.
    std::vector<int32_t> Columns;                ///< Spreadsheet import setting.
    GridInt Levels;                              ///< Column 0: chest levels; column 1: draws that finish each.
    GridFloat ProbabilityByRarity;  ///< A column a rarity number; row i: the weight in percent at level row i.

    /// One draw with the progress bookkeeping; none when the chest type has no record or the draw gives none.
    Ref<IReward> GetReward(PlayerProfile& profile);
    /// The kind's own draw at a chest level, with `index` draws already made at it.
    virtual Ref<IReward> GetReward(PlayerProfile& profile, int32_t level, int32_t index) = 0;
    int32_t GetAmountByLevel(int32_t level) const;
    /// The weight of a rarity at a level; a rarity past the last column reads the last.
    float GetProbability(game::Rarity rarity, int32_t level) const;
};

/// Draws equipment: a rarity and a class together, then an item of both.
class GachaItemsRewardGeneratorConfig final : public GachaRewardGeneratorConfig {
public:
    /// A rarity with a class; (None, None) stands for the additional reward.
    struct ClassWithRarity {
        game::Rarity Rarity = game::Rarity::None;
        EquipmentClass Class = EquipmentClass::None;

        bool operator==(const ClassWithRarity&) const = default;
    };

    /// Kept in the data; nothing reads it.
    struct ItemByLevel {
        int32_t Level = 0;
        Ref<EquipmentItemConfig> Item;
    };

    Ref<IRewardGenerator> AdditionalReward;
    float AdditionalRewardProbabilty = 0;  ///< On the rarity weights' scale; 0 or less: never.
    int32_t X10FromCount = 0;              ///< Period of the tenfold draws of rarities up to Epic.
    std::vector<ItemByLevel> ItemsByLevel;

    Ref<IReward> GetReward(PlayerProfile& profile, int32_t level, int32_t index) override;
    using GachaRewardGeneratorConfig::GetReward;

    ProbabilityByRange<ClassWithRarity> EquipmentClassSampler;  ///< Run-time cache, not saved.
    int32_t EquipmentClassSamplerLevel = -1;                    ///< The chest level the cache was built for.

    /// Built for one chest level and kept until a draw asks for another.
    const ProbabilityByRange<ClassWithRarity>& Sampler(int32_t level);
    /// 10 on every X10FromCount-th draw of a rarity up to Epic, else 1.
    int32_t AmountOf(game::Rarity rarity, int32_t index) const;

private:
    Ref<EquipmentItemConfig> PickItem(const ClassWithRarity& pair, int32_t level) const;

    bool _samplerBuilt = false;
};

/// Draws pets: a rarity, then a pet of it.
class GachaPetsRewardGeneratorConfig final : public GachaRewardGeneratorConfig {
public:
    Ref<IReward> GetReward(PlayerProfile& profile, int32_t level, int32_t index) override;
    using GachaRewardGeneratorConfig::GetReward;
};

/// The reward generator inside a random reward's table that draws through a gacha chest type.
class GachaRewardGenerator final : public IRewardGenerator {
public:
    std::string Id;  ///< The chest type in the gacha configuration.

    Ref<IReward> GetReward(PlayerProfile& context) override;
};

}
