/*
 * Records what a grant produced as a list of rewards plus a table of what some of them turned
 * into, and flattens both for display. The table is keyed by the reward object, not its content,
 * so joining two outcomes has to give a shared object a second identity.
 */
#include "meta/rewards/ReceivedRewards.h"

#include <algorithm>

namespace game {

namespace {

void RemoveFirst(RewardList& rewards, const Ref<IReward>& reward) {
    const auto found = std::find(rewards.begin(), rewards.end(), reward);
    if (found != rewards.end()) {
        rewards.erase(found);
    }
}

}

ReceivedRewards& ReceivedRewards::Add(const Ref<IReward>& reward, const FollowUpRewards& additional) {
    Rewards.push_back(reward);
    // None leaves the reward to be listed as itself. An empty list still makes an entry below, so
    // GetList shows nothing in the reward's place.
    if (!additional) {
        return *this;
    }
    RewardList& followUps = AdditionalReward[reward];
    followUps.insert(followUps.end(), additional->begin(), additional->end());
    return *this;
}

ReceivedRewards& ReceivedRewards::Add(ReceivedRewards& otherRewards) {
    for (const auto& [reward, followUps] : otherRewards.AdditionalReward) {
        if (!AdditionalReward.Contains(reward)) {
            AdditionalReward[reward] = followUps;
            continue;
        }
        // Both outcomes hold follow-ups for the same object. The copy gets its own key, and the
        // original is taken out of the other list so that the final insert does not record it
        // again beside its copy.
        Ref<IReward> copy = reward->Copy();
        Rewards.push_back(copy);
        RemoveFirst(otherRewards.Rewards, reward);
        AdditionalReward[copy] = followUps;
    }
    Rewards.insert(Rewards.end(), otherRewards.Rewards.begin(), otherRewards.Rewards.end());
    return *this;
}

const RewardList* ReceivedRewards::GetAdditionalRewards(const Ref<IReward>& reward) const {
    return AdditionalReward.Find(reward);
}

RewardList ReceivedRewards::GetList() const {
    RewardList list;
    for (const Ref<IReward>& reward : Rewards) {
        if (const RewardList* followUps = AdditionalReward.Find(reward)) {
            list.insert(list.end(), followUps->begin(), followUps->end());
        } else {
            list.push_back(reward);
        }
    }
    // Stable, so rewards that compare equal stay in the order of recording.
    std::stable_sort(list.begin(), list.end(),
                     [](const Ref<IReward>& x, const Ref<IReward>& y) { return RewardsSortComparer(*x, *y); });
    return list;
}

void ReceivedRewards::Remove(const Ref<IReward>& reward) {
    RemoveFirst(Rewards, reward);
    AdditionalReward.Remove(reward);
}

}
