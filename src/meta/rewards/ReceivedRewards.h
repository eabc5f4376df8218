#pragma once

#include "engine/object/OrderedMap.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/RewardsSortComparer.h"

namespace game {

/// What one grant produced: every reward granted, in order, and for those that turned into others (an opened chest,
/// a roll, a choice) the rewards they turned into. Reward popups show it through GetList. Nothing of it is saved.
class ReceivedRewards final : public virtual Object {
public:
    static inline const game::RewardsSortComparer RewardsSortComparer{};

    RewardList Rewards;  ///< In the order of recording; one object may stand more than once.
    /// The follow-ups of a recorded reward, keyed by the reward object itself.
    engine::OrderedMap<Ref<IReward>, RewardList> AdditionalReward;

    /// Records one granted reward with what it turned into.
    ReceivedRewards& Add(const Ref<IReward>& reward, const FollowUpRewards& additional);
    /// Takes the other outcome into this one. The other loses the rewards whose follow-ups had to be kept apart.
    ReceivedRewards& Add(ReceivedRewards& otherRewards);
    /// None for a reward never recorded with follow-ups.
    const RewardList* GetAdditionalRewards(const Ref<IReward>& reward) const;
    /// Every reward granted, with follow-ups in place of their parents, sorted for display.
    RewardList GetList() const;
    /// Forgets the reward's first recording and its follow-ups.
    void Remove(const Ref<IReward>& reward);
};

}
