/*
 * Extends the common stage table with a list of challenges and a list of fixed rewards, both of
 * which repeat as the stages go on. The two lists wrap independently, each by its own length.
 */
#include "meta/campaign/stage_modes/ChallengesConfig.h"

#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(ChallengesConfig::RewardsForChallenge) {
    FIELD(Rewards);
}

DESCRIBE(ChallengesConfig, StageModeBaseConfig) {
    FIELD(Rewards).Optional();
    FIELD(Challenges);
}

/// The fixed rewards are copied, so that a grant never writes to the configuration.
std::vector<Ref<IReward>> ChallengesConfig::GetEndLevelRewards(int stage, bool skipForFastComplete) const {
    std::vector<Ref<IReward>> rewards = StageModeBaseConfig::GetEndLevelRewards(stage, skipForFastComplete);
    if (Rewards.empty()) {
        return rewards;
    }
    const int count = static_cast<int>(Rewards.size());
    // Stages count from 1 and indexes from 0. With 3 entries, stage 4 gives 3 % 3 = 0, the first
    // entry again. The added count keeps the index in range below stage 1, as C++ remainders can
    // be negative: stage 0 gives -1, then 2.
    const int index = ((stage - 1) % count + count) % count;
    for (const Ref<IReward>& reward : Rewards[index].Rewards) {
        if (reward) {
            rewards.push_back(reward->Copy());
        }
    }
    return rewards;
}

const ChallengeConfig* ChallengesConfig::ChallengeAt(int stage) const {
    if (Challenges.empty()) {
        return nullptr;
    }
    const int count = static_cast<int>(Challenges.size());
    // The same wrap over another length: with 5 challenges and 3 reward entries, stage 6 takes
    // challenge index 0 but reward index 2.
    const int index = ((stage - 1) % count + count) % count;
    return Challenges[index].Get();
}

void ChallengesConfig::CheckContent() const {
    StageModeBaseConfig::CheckContent();
    if (Challenges.empty()) {
        Throw("The challenges need at least one challenge");
    }
}

}
