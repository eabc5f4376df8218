#pragma once

#include "meta/campaign/stage_modes/ChallengeConfig.h"
#include "meta/campaign/stage_modes/StageModeBaseConfig.h"

namespace game {

/// The challenges: the stage table and tickets of every stage mode, the challenges that the stages walk through in
/// turn, and fixed extra rewards that repeat with the stages. Content: configs/Modes/ChallengesConfig.
class ChallengesConfig final : public StageModeBaseConfig {
public:
    /// Fixed rewards of a stage, paid beside the table's.
    struct RewardsForChallenge {
        std::vector<Ref<IReward>> Rewards;
    };

    std::vector<RewardsForChallenge> Rewards;
    std::vector<Ref<ChallengeConfig>> Challenges;

    /// What a won stage pays: the table's rewards, then the fixed ones of the stage.
    std::vector<Ref<IReward>> GetEndLevelRewards(int stage, bool skipForFastComplete) const override;
    /// The rewards that the challenge panel lists for a stage.
    std::vector<Ref<IReward>> GetRewards(int stage) const { return GetEndLevelRewards(stage, true); }
    /// The challenge that a stage is fought on: the list repeats from stage 1. None for an empty list.
    const ChallengeConfig* ChallengeAt(int stage) const;
    void CheckContent() const;
};

}
