/*
 * Draws rewards from a weighted table and finds them again by entry id. Pick chooses an index by
 * weight and hands out a copy of that entry's reward with its id; GetById later turns such an id
 * back into a fresh copy. EnsureIds has to run before ids are relied on, as it fills in missing
 * ones and replaces repeats.
 */
#include "modes/mining/idle_miner/drops/RewardByWeightWithId.h"

#include "core/random/SystemRandom.h"
#include "engine/object/Statics.h"
#include "engine/reflect/Describe.h"
#include "meta/shop/Guid.h"

#include <algorithm>
#include <set>

namespace game {

DESCRIBE(RewardByWeightWithId::RewardWithWeightWithId) {
    FIELD(Weight);
    FIELD(Reward).Optional();
    FIELD(Id).Optional();
}

DESCRIBE(RewardByWeightWithId) {
    FIELD(Rewards);
}

namespace {

Ref<SystemRandom> SharedRandom;

// Dropping the source on reset makes the next DefaultRandom call create a new one.
ON_RESET {
    SharedRandom = nullptr;
}

// Both passes of PickWeightedIdx use this test, so the sum and the running total cover the same
// entries.
bool IsEligible(const RewardByWeightWithId::RewardWithWeightWithId& entry) {
    return entry.Reward && entry.Weight > 0.0f;
}

/// A new GUID as 32 hexadecimal digits, without its hyphens.
std::string NewCompactId() {
    std::string id = Guid::NewText();
    std::erase(id, '-');
    return id;
}

}

IRandom& RewardByWeightWithId::DefaultRandom() {
    if (!SharedRandom) {
        SharedRandom = New<SystemRandom>();
    }
    return *SharedRandom;
}

std::optional<RewardPick> RewardByWeightWithId::Pick() const {
    return Pick(DefaultRandom());
}

std::optional<RewardPick> RewardByWeightWithId::Pick(IRandom& random) const {
    const int index = PickWeightedIdx(random);
    if (index < 0) {
        return std::nullopt;
    }
    const RewardWithWeightWithId& entry = Rewards[index];
    if (!entry.Reward) {
        return std::nullopt;
    }
    Ref<IReward> copy = entry.Reward->Copy();
    if (!copy) {
        return std::nullopt;
    }
    return RewardPick{entry.Id, copy};
}

int RewardByWeightWithId::PickWeightedIdx(IRandom& random) const {
    float sum = 0.0f;
    for (const RewardWithWeightWithId& entry : Rewards) {
        if (IsEligible(entry)) {
            sum += entry.Weight;
        }
    }
    if (sum <= 0.0f) {
        return -1;
    }
    // Weights 1, 0 and 3 sum to 4. A draw of 0.5 gives a threshold of 2; the running total is 1
    // after the first entry, the second is skipped, and the third brings it to 4, so index 2 is
    // chosen.
    const float threshold = sum * random.NextFloat();
    float running = 0.0f;
    for (std::size_t index = 0; index < Rewards.size(); ++index) {
        if (!IsEligible(Rewards[index])) {
            continue;
        }
        running += Rewards[index].Weight;
        // Less-or-equal lets a threshold equal to the whole sum still land on the last eligible
        // entry.
        if (threshold <= running) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

Ref<IReward> RewardByWeightWithId::GetById(const std::string& rewardId) const {
    if (rewardId.empty()) {
        return nullptr;
    }
    for (const RewardWithWeightWithId& entry : Rewards) {
        if (entry.Id != rewardId) {
            continue;
        }
        // The first entry with the id settles the search, even when it has no reward.
        return entry.Reward ? entry.Reward->Copy() : nullptr;
    }
    return nullptr;
}

bool RewardByWeightWithId::EnsureIds() {
    std::set<std::string> seen;
    bool changed = false;
    for (RewardWithWeightWithId& entry : Rewards) {
        // The first holder of an id keeps it; a later entry with the same id gets a new one, so
        // ids already in use go on pointing to the earlier entry.
        if (!entry.Id.empty() && !seen.contains(entry.Id)) {
            seen.insert(entry.Id);
            continue;
        }
        entry.Id = NewCompactId();
        seen.insert(entry.Id);
        changed = true;
    }
    return changed;
}

}
