#pragma once

#include "core/math/MinMax.h"
#include "meta/rewards/IReward.h"

// The general-purpose reward generators: configuration objects that yield rewards for a profile when asked, for the
// contents of chests, the draws of random tables and the rewards of other features.

namespace game {

class IAchievementData;
class IQuestCondition;
class MetaResourceConfig;

namespace RewardGenerators {

/// The configured reward object itself.
class Concrete final : public IRewardGenerator, public IIconUIData {
public:
    Ref<IReward> Reward;

    Ref<IReward> GetReward(PlayerProfile& context) override { return Reward; }

    Ref<Sprite> IconUI() const override { return Reward->IconUI(); }
    Ref<Sprite> IconBackUI() const override { return Reward->IconBackUI(); }
    game::Rarity RarityUI() const override { return Reward->RarityUI(); }
    std::string CaptionUI() const override { return Reward->CaptionUI(); }
    std::string DescriptionUI() const override { return Reward->DescriptionUI(); }
    std::string AmountUI() const override { return Reward->AmountUI(); }
};

/// The shared face of the generators that draw an amount in a range: a preview reward and the range as text.
class RangePreview : public IRewardGenerator, public IIconUIData {
public:
    Ref<Sprite> IconUI() const override;
    Ref<Sprite> IconBackUI() const override;
    game::Rarity RarityUI() const override;
    std::string CaptionUI() const override;
    std::string DescriptionUI() const override;
    /// "min-max" in the currency form.
    std::string AmountUI() const override;

protected:
    virtual Ref<IReward> MakePreview() const = 0;
    virtual std::pair<float, float> RangeShown() const = 0;

private:
    const IReward& Preview() const;

    mutable Ref<IReward> _preview;  ///< Made at the first icon query and kept.
};

/// A blueprint of a random equipment class (never a ranged weapon), or the gold blueprint.
class Blueprint final : public RangePreview {
public:
    MinMax Count;
    bool InIdleHours = false;
    bool Gold = false;

    Ref<IReward> GetReward(PlayerProfile& context) override;

protected:
    Ref<IReward> MakePreview() const override;
    std::pair<float, float> RangeShown() const override { return {Count.Min, Count.Max}; }
};

/// An amount of a meta resource drawn from Count.
class Resource final : public RangePreview {
public:
    Ref<MetaResourceConfig> Reward;
    MinMaxInt Count;

    Ref<IReward> GetReward(PlayerProfile& context) override;

protected:
    Ref<IReward> MakePreview() const override;
    std::pair<float, float> RangeShown() const override;
};

class Gems final : public RangePreview {
public:
    MinMaxInt Count;

    Ref<IReward> GetReward(PlayerProfile& context) override;

protected:
    Ref<IReward> MakePreview() const override;
    std::pair<float, float> RangeShown() const override;
};

/// Gold drawn from Count, or that many hours of the idle chest's gold.
class Gold final : public RangePreview {
public:
    MinMax Count;
    bool InIdleHours = false;

    Ref<IReward> GetReward(PlayerProfile& context) override;

protected:
    Ref<IReward> MakePreview() const override;
    std::pair<float, float> RangeShown() const override { return {Count.Min, Count.Max}; }
};

/// The boss chest of the level just won: an authored list for that level, else the level caps' chest.
class Boss final : public IRewardGenerator {
public:
    struct RewardsOnLevel {
        int32_t Level = 0;
        Ref<IQuestCondition> Condition;  ///< None: met.
        RewardList Rewards;
    };

    std::vector<RewardsOnLevel> ByLevel;

    RewardList GetRewards(PlayerProfile& context) override;
};

/// Rolls every entry on its own; with OnlyOne the first success wins.
class ListByProbability final : public IRewardGenerator {
public:
    struct Probability {
        float Percent = 100;
        Ref<IRewardGenerator> Generator;
    };

    std::vector<Probability> Generators;
    bool OnlyOne = false;

    RewardList GetRewards(PlayerProfile& context) override;
    std::optional<Probabilities> GetRewardProbabilities() const override;
};

/// Reports a record to the achievements each time it is asked, then answers as its generator.
class WithAchievement final : public IRewardGenerator {
public:
    Ref<IAchievementData> Achievement;
    Ref<IRewardGenerator> Generator;

    Ref<IReward> GetReward(PlayerProfile& context) override;
    RewardList GetRewards(PlayerProfile& context) override;
    /// The generator's, with no report.
    std::optional<Probabilities> GetRewardProbabilities() const override;

private:
    void Report(PlayerProfile& context) const;
};

/// The generator of the first entry whose condition is met; GetReward falls back to Default, GetRewards to nothing.
class ListByCondition final : public IRewardGenerator {
public:
    struct Probability {
        Ref<IQuestCondition> Condition;  ///< None: met.
        Ref<IRewardGenerator> Generator;
    };

    std::vector<Probability> Generators;
    Ref<IRewardGenerator> Default;  ///< Optional.

    Ref<IReward> GetReward(PlayerProfile& context) override;
    RewardList GetRewards(PlayerProfile& context) override;

private:
    IRewardGenerator* FirstMet() const;
};

}

}
