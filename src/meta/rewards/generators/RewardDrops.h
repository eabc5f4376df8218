#pragma once

#include "battle/units/effects/IUnitDrop.h"
#include "meta/rewards/IReward.h"

#include <optional>

// Battle drop rules that turn meta rewards into drops. Collecting such a drop adds its reward to what the hero
// collected in the battle, which the battle's result grants.

namespace game {

class MetaResourceConfig;
class RandomRewardConfig;

/// One drop of the configured reward object.
class DropReward final : public IUnitDrop {
public:
    Ref<IReward> Reward;
    float AutoCollectAtWaveEndProbability = 0;  ///< Percent.

    std::vector<Ref<DropItemConfig>> GetDrop() override;
};

/// Draws from a random table, once or for some idle hours' worth of draws, raised by the arena's drop bonus.
class DropRandomReward final : public IUnitDrop {
public:
    Ref<RandomRewardConfig> RandomReward;
    int32_t Amount = 1;
    bool InIdleHours = false;
    float Hours = 0;
    float AutoCollectAtWaveEndProbability = 0;  ///< Percent.

    std::vector<Ref<DropItemConfig>> GetDrop() override;
    /// What the content check reports; none when the rule is sound.
    std::optional<std::string> Validate() const;
    void CheckContent() const;
};

/// Single units of meta resources, a number of each.
class DropListResourceWithAmount final : public IUnitDrop {
public:
    struct ItemWithCount {
        Ref<MetaResourceConfig> Item;
        int32_t Amount = 1;
    };

    std::vector<ItemWithCount> Items;

    std::vector<Ref<DropItemConfig>> GetDrop() override;
};

namespace RewardDrops {

/// A new drop item for the reward, whose collection adds it to the battle's rewards.
Ref<DropItemConfig> MakeDropItem(const Ref<IReward>& reward);

}

}
