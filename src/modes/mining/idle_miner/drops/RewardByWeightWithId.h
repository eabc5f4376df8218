#pragma once

#include "core/random/IRandom.h"
#include "meta/rewards/IReward.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

/// One reward chosen from a drop table, with the id of the entry it came from. The reward is a copy, so granting it
/// never touches the table.
struct RewardPick {
    std::string RewardId;
    Ref<IReward> Reward;
};

/// The weighted drop table of an ore kind. Every entry carries an id that stays the same across saves, so that a drop
/// lying on the board can be rebuilt from its entry when the mine is loaded again.
class RewardByWeightWithId final : public Object {
public:
    struct RewardWithWeightWithId {
        float Weight = 1.0f;
        Ref<IReward> Reward;  ///< None: never picked.
        std::string Id;       ///< Given by EnsureIds when missing or repeated.
    };

    std::vector<RewardWithWeightWithId> Rewards;

    /// One clock-seeded source shared by every table.
    static IRandom& DefaultRandom();

    std::optional<RewardPick> Pick() const;
    std::optional<RewardPick> Pick(IRandom& random) const;
    /// The index of the chosen entry; -1 when no entry has a reward and a positive weight.
    int PickWeightedIdx(IRandom& random) const;
    /// A copy of the reward of the first entry with that id; none for an empty id, no such entry or no reward there.
    Ref<IReward> GetById(const std::string& rewardId) const;
    /// Gives a new 32-digit id to every entry without one or with one an earlier entry has; true when any changed.
    bool EnsureIds();
};

}
