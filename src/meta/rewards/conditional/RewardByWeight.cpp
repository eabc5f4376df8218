/*
 * Picks one reward by weight on first use and returns the same one afterwards. GetReward builds a
 * table of the entries that have a reward, asks the configured generator for a random source and
 * stores the result in SelectedReward. The generators differ only in how they seed or select that
 * source.
 */
#include "meta/rewards/conditional/RewardByWeight.h"

#include "core/random/ProbabilityByRange.h"
#include "core/random/SystemRandom.h"
#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "meta/quests/IQuestCondition.h"

#include <functional>

namespace game {

DESCRIBE(RewardByWeight::RewardWithWeight) {
    FIELD(Weight);
    FIELD(Reward).Optional();
}

DESCRIBE(RewardByWeight, IReward) {
    FIELD(Random);
    FIELD(Rewards);
}

DESCRIBE(RewardByWeight::SystemRandom, RewardByWeight::IRandomGenerator) {
    FIELD(Seed);
}

DESCRIBE(RewardByWeight::SeedByPlayerIdRandom, RewardByWeight::IRandomGenerator) {
    FIELD(Seed);
}

DESCRIBE(RewardByWeight::ByCondition::RandomWithCondition) {
    FIELD(Condition).Optional();
    FIELD(Random).Optional();
}

DESCRIBE(RewardByWeight::ByCondition, RewardByWeight::IRandomGenerator) {
    FIELD(Randoms);
    FIELD(Default);
}

namespace {

Ref<RewardByWeight::IRandomGenerator> SeedZero() {
    return New<RewardByWeight::SystemRandom>();
}

/// The identity of the process-wide current-player holder: its state's address, which a run keeps.
int32_t HolderIdentityHash() {
    const std::size_t address = reinterpret_cast<std::size_t>(&IGetCurrentPlayer::Profile());
    return static_cast<int32_t>(std::hash<std::size_t>{}(address));
}

}

// The default seed is fixed at 0, so a reward with untouched settings repeats its pick on every
// run.
RewardByWeight::RewardByWeight() : Random(SeedZero()) {}

IReward& RewardByWeight::GetReward() const {
    // Once a pick exists, changes to Rewards or Random have no effect on this object until
    // SelectedReward is cleared.
    if (SelectedReward) {
        return *SelectedReward;
    }
    ProbabilityByRange<Ref<IReward>> table;
    for (const RewardWithWeight& entry : Rewards) {
        if (entry.Reward) {
            table.Add(entry.Reward, entry.Weight);
        }
    }
    if (table.Count() == 0) {
        Throw("A reward by weight needs an entry with a reward and a positive weight");
    }
    // Each object draws from its own fresh source, so two objects with identical entries and the
    // same fixed seed pick the same reward.
    const Ref<IRandom> random = Random ? Random->Get() : nullptr;
    SelectedReward = table.Get(random ? Handle<IRandom>(random) : nullptr);
    return *SelectedReward;
}

void RewardByWeight::Validate(PlayerProfile& profile, const std::string& source) {
    for (RewardWithWeight& entry : Rewards) {
        if (entry.Reward) {
            entry.Reward->Validate(profile, source);
        }
    }
}

// One usable entry is enough: weights 0 and 2 pass as long as the entry with 2 has a reward.
void RewardByWeight::CheckContent() const {
    for (const RewardWithWeight& entry : Rewards) {
        if (entry.Reward && entry.Weight > 0) {
            return;
        }
    }
    Throw("A reward by weight needs an entry with a reward and a positive weight");
}

Ref<IRandom> RewardByWeight::SystemRandom::Get() const {
    // The game:: qualifier is needed because the nested class of the same name hides the random
    // source here.
    return New<game::SystemRandom>(Seed);
}

Ref<IRandom> RewardByWeight::SeedByPlayerIdRandom::Get() const {
    // The hash comes from the holder's address and not from the profile in it, so changing
    // profiles within a run leaves the seed alone.
    return New<game::SystemRandom>(Seed + HolderIdentityHash());
}

RewardByWeight::ByCondition::ByCondition() : Default(SeedZero()) {}

Ref<IRandom> RewardByWeight::ByCondition::Get() const {
    for (const RandomWithCondition& entry : Randoms) {
        if (!QuestConditionChecker::IsMetSafe(entry.Condition.Get())) {
            continue;
        }
        if (entry.Random) {
            if (Ref<IRandom> random = entry.Random->Get()) {
                return random;
            }
        }
        // Only the first met entry is consulted. If it has no generator, or its generator gives no
        // source, the search stops and Default decides, even when later entries are met too.
        break;
    }
    return Default ? Default->Get() : nullptr;
}

}
