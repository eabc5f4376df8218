#pragma once

#include "meta/rewards/IReward.h"

#include <string>

namespace game {

/// The list operations of every grant.
namespace RewardsExtension {

/// Validates every present reward in order. It may lower their amounts in place.
void Validate(const RewardList& rewards, PlayerProfile& profile, const std::string& source);
void Validate(const FollowUpRewards& rewards, PlayerProfile& profile, const std::string& source);
/// Adds every reward in order. Gives what was granted: each reward's follow-ups in its place, else the reward.
RewardList AddAll(const RewardList& rewards, PlayerProfile& profile, const std::string& source);
/// Fresh copies in which each reward has absorbed every later one of its kind and key, in order of first appearance.
/// The given list and its rewards stay as they are.
RewardList Merge(const RewardList& rewards);
FollowUpRewards Merge(const FollowUpRewards& rewards);
/// Amount copies of one unit each; nothing for an amount below 1.
RewardList Split(const IReward& reward);
RewardList Split(const RewardList& rewards);
/// The configured amount of the first gold reward, or 0.
int GetGold(const RewardList& rewards);

}

}
