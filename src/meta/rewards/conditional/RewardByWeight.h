#pragma once

#include "core/random/IRandom.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/rewards/conditional/ChosenReward.h"

namespace game {

class IQuestCondition;

/// Stands for one of its rewards, picked by weight the first time any slot is asked and kept on this object for as
/// long as the game runs. A seeded source picks the same reward on every run.
class RewardByWeight final : public ChosenReward, public IGetCurrentPlayer {
public:
    /// Makes the random source of the pick.
    class IRandomGenerator : public virtual Object {
    public:
        /// None when it has no source to give.
        virtual Ref<IRandom> Get() const = 0;
    };

    class SystemRandom;
    class SeedByPlayerIdRandom;
    class ByCondition;

    struct RewardWithWeight {
        float Weight = 1;
        Ref<IReward> Reward;  ///< None: left out of the pick.
    };

    Ref<IRandomGenerator> Random;
    std::vector<RewardWithWeight> Rewards;
    mutable Ref<IReward> SelectedReward;  ///< The pick once made; not authored.

    RewardByWeight();

    /// The pick; throws when no entry has a reward and a positive weight.
    IReward& GetReward() const override;

    void Validate(PlayerProfile& profile, const std::string& source) override;

    void CheckContent() const;
};

/// A fresh source seeded with Seed: the same sequence on every run.
class RewardByWeight::SystemRandom final : public RewardByWeight::IRandomGenerator {
public:
    int32_t Seed = 0;

    Ref<IRandom> Get() const override;
};

/// A fresh source seeded with Seed and the identity of the current-player holder, which stays the same while the
/// game runs but not from one run to the next.
class RewardByWeight::SeedByPlayerIdRandom final : public RewardByWeight::IRandomGenerator {
public:
    int32_t Seed = 0;

    Ref<IRandom> Get() const override;
};

/// The source of the first entry whose condition is met, else Default's.
class RewardByWeight::ByCondition final : public RewardByWeight::IRandomGenerator {
public:
    struct RandomWithCondition {
        Ref<IQuestCondition> Condition;  ///< None: met.
        Ref<IRandomGenerator> Random;    ///< Optional.
    };

    std::vector<RandomWithCondition> Randoms;
    Ref<IRandomGenerator> Default;

    ByCondition();

    Ref<IRandom> Get() const override;
};

}
