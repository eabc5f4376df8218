#pragma once

#include "battle/behaviours/level/CollectConditions.h"
#include "meta/rewards/IReward.h"

namespace game {

class IValueGetter;
class RandomRewardConfig;

/// Draws from a draw table when it is granted, never before: every grant draws anew and nothing is kept.
class RandomRewardBase : public IReward {
public:
    /// A battle goal's test that the hero collected a random reward of one draw table.
    class Collected final : public Conditions::RewardCollected::ICondition {
    public:
        Ref<RandomRewardConfig> Config;

        /// The table's icon for the current profile.
        Ref<Sprite> Icon() const override;
        bool IsMet(const IDroppedReward& reward) override;
    };

    /// The draw table; none logs an error and draws nothing.
    Ref<RandomRewardConfig> Random;

    int SortingOrder() const override;
    std::string Caption() const override;
    std::string Description() const override;
    game::Rarity Rarity() const override;
    Ref<Sprite> Icon() const override;
    /// In plain digits, also below 1.
    std::string AmountUI() const override;
    /// Draws Amount times, then validates, merges and grants the draws; the result is the merged draws.
    FollowUpRewards Add(PlayerProfile& profile, const std::string& source) override;

    /// Its table's caption and description have texts.
    void CheckContent() const;
};

/// A number of draws, or the idle hours that the table turns into a number of draws.
class RandomReward final : public RandomRewardBase {
public:
    std::string Id() const override { return "RandomReward"; }
    int Amount() const override { return GetAmount(); }
    /// The table's draws for the hours when in idle hours, else Amount.
    int GetAmount() const;
    /// A plain number of draws.
    Ref<IReward> WithAmount(int amount) const override;
    Ref<Sprite> IconBack() const override;
    Ref<IReward> Copy() const override;

private:
    DESCRIBED;

    int _amount = 1;
    bool _inIdleHours = false;
    float _hours = 0.0f;
};

/// As many draws as a configured value gives, cut to a whole number.
class RandomRewardWithCustomValue final : public RandomRewardBase {
public:
    RandomRewardWithCustomValue();

    std::string Id() const override { return "RandomRewardWithCustomValue"; }
    int Amount() const override;
    /// A copy whose value is the constant amount.
    Ref<IReward> WithAmount(int amount) const override;
    Ref<Sprite> IconBack() const override;
    Ref<IReward> Copy() const override;

private:
    DESCRIBED;

    Ref<IValueGetter> _value;
};

}
