/*
 * Carries out the list-wide steps of a grant: Validate may lower amounts and belongs before
 * AddAll, which grants and reports the outcome, while Merge and Split build new lists for other
 * uses. Validate and GetGold pass over missing entries; AddAll, Merge and Split dereference each
 * entry, so their lists must not contain any.
 */
#include "meta/rewards/RewardsExtension.h"

#include "meta/rewards/kinds/GoldReward.h"

namespace game::RewardsExtension {

void Validate(const RewardList& rewards, PlayerProfile& profile, const std::string& source) {
    for (const Ref<IReward>& reward : rewards) {
        if (reward) {
            reward->Validate(profile, source);
        }
    }
}

void Validate(const FollowUpRewards& rewards, PlayerProfile& profile, const std::string& source) {
    if (rewards) {
        Validate(*rewards, profile, source);
    }
}

RewardList AddAll(const RewardList& rewards, PlayerProfile& profile, const std::string& source) {
    RewardList granted;
    for (const Ref<IReward>& reward : rewards) {
        FollowUpRewards followUps = reward->Add(profile, source);
        // Present but empty follow-ups leave no trace of the reward in the result.
        if (followUps) {
            granted.insert(granted.end(), followUps->begin(), followUps->end());
        } else {
            granted.push_back(reward);
        }
    }
    return granted;
}

RewardList Merge(const RewardList& rewards) {
    RewardList merged;
    merged.reserve(rewards.size());
    for (const Ref<IReward>& reward : rewards) {
        // Merging changes the receiver, and the given rewards may be shared configuration objects,
        // so the copies are made first.
        merged.push_back(reward->Copy());
    }
    for (size_t first = 0; first < merged.size(); ++first) {
        size_t later = first + 1;
        while (later < merged.size()) {
            if (merged[first]->Merge(*merged[later])) {
                // The index stays put, because erasing moves the next reward into this slot. Gold
                // 5, gems 2, gold 3 becomes gold 8, gems 2.
                merged.erase(merged.begin() + static_cast<std::ptrdiff_t>(later));
            } else {
                ++later;
            }
        }
    }
    return merged;
}

FollowUpRewards Merge(const FollowUpRewards& rewards) {
    // None must stay none, since an empty list would mean that the reward turned into nothing.
    if (!rewards) {
        return std::nullopt;
    }
    return Merge(*rewards);
}

RewardList Split(const IReward& reward) {
    RewardList units;
    const int amount = reward.Amount();
    for (int index = 0; index < amount; ++index) {
        units.push_back(reward.WithAmount(1));
    }
    return units;
}

RewardList Split(const RewardList& rewards) {
    RewardList units;
    for (const Ref<IReward>& reward : rewards) {
        RewardList split = Split(*reward);
        units.insert(units.end(), split.begin(), split.end());
    }
    return units;
}

int GetGold(const RewardList& rewards) {
    for (const Ref<IReward>& reward : rewards) {
        // The cast gives null for other kinds and for missing entries alike, so both are skipped.
        if (const auto* gold = dynamic_cast<const GoldReward*>(reward.Get())) {
            return gold->ConfiguredAmount();
        }
    }
    return 0;
}

}
