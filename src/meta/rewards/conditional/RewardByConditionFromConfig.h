#pragma once

#include "engine/reflect/Asset.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/rewards/conditional/ChosenReward.h"

namespace game {

class IQuestCondition;

/// A shared list of rewards by condition, which several rewards choose from.
class RewardsWithConditionsConfig final : public Asset {
public:
    struct RewardWithCondition {
        Ref<IQuestCondition> Condition;  ///< None: met.
        Ref<IReward> Reward;             ///< None: the entry is skipped.
    };

    Ref<IReward> DefaultReward;
    std::vector<RewardWithCondition> Rewards;

    /// The first entry with a reward whose condition is met, else DefaultReward; nothing is frozen.
    Ref<IReward> Choose() const;
};

/// The reward that a shared configuration chooses now, with its amount multiplied by Amount. It shows Amount as its
/// own amount and grants the multiplied copy.
class RewardByConditionFromConfig final : public ChosenReward, public IGetCurrentPlayer {
public:
    Ref<RewardsWithConditionsConfig> Config;

    /// The chosen reward; throws when there is none.
    IReward& GetReward() const override;

    int SortingOrder() const override;
    int Amount() const override;
    Ref<IReward> WithAmount(int amount) const override;
    FollowUpRewards Add(PlayerProfile& profile, const std::string& source) override;
    Ref<ResourceFlyEffectConfig> FlyConfig() const override;
    Ref<IReward> Copy() const override;
    void Validate(PlayerProfile& profile, const std::string& source) override;
    const IIconUIData& ResolvedUI() const override;

    void SetAmount(int amount) { _amount = amount; }

private:
    DESCRIBED;
    int32_t _amount = 0;  ///< The multiplier, "Amount" in content.
};

}
