/*
 * Rebuilds a list of rewards from the JSON payload of the mail that closes a race. The payload
 * holds threshold indices and a placement, which are resolved against the current player's race
 * configuration. Entries that do not resolve are skipped without failing the others, and copies of
 * the configured rewards are returned.
 */
#include "meta/friends/FriendsWeeklyMailRewardProvider.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
#include "meta/friends/FriendsWeeklyEventComponent.h"

namespace game {

DESCRIBE(FriendsWeeklyMailRewardProvider, MailboxConfig::IRewardsProvider) {}

RewardList FriendsWeeklyMailRewardProvider::GetRewards(const std::string& payload, bool) {
    FriendsWeeklyEventComponent::MailPayload data;
    try {
        engine::Serializer::Read(data, Json::Parse(payload));
    } catch (const std::exception& error) {
        Log::Error(engine::Format("A friends race mail that does not read: {0}", error.what()));
        return {};
    }
    FriendsWeeklyEventComponent* weekly = FriendsWeeklyEventComponent::Current();
    if (!weekly || !weekly->Config()) {
        return {};
    }
    RewardList rewards;
    const std::vector<FriendsWeeklyEventConfig::Threshold>& thresholds = weekly->Thresholds();
    for (const std::int32_t index : data.Thresholds) {
        // Indices [0, 7] against three thresholds yield just the first chest, if it has a reward.
        if (index >= 0 && index < static_cast<std::int32_t>(thresholds.size()) && thresholds[index].Reward) {
            rewards.push_back(thresholds[index].Reward->Copy());
        }
    }
    const std::vector<Ref<IReward>>& top = weekly->TopPlayerRewards();
    // A placement of -1 fails the range check and adds nothing.
    if (data.Placement >= 0 && data.Placement < static_cast<std::int32_t>(top.size()) && top[data.Placement]) {
        rewards.push_back(top[data.Placement]->Copy());
    }
    return rewards;
}

}
