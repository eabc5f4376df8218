#pragma once

#include "meta/rewards/IReward.h"

#include <cstdint>

namespace game {

/// The player's choice of an event's main reward among a list, kept as an index in the event's record: read clamped
/// into the list, changed only to a place in the list, and preset at each launch so that launches rotate through it.
namespace MainRewardChoice {

/// The entry at index, clamped into the list; none for an empty list.
Ref<IReward> Get(const RewardList& list, std::int32_t index);

/// Sets index to candidate when that is a place in the list; any other candidate is ignored.
void Select(const RewardList& list, std::int32_t candidate, std::int32_t& index);

/// The first choice of a launch: its number modulo the list's length; 0 for an empty list.
std::int32_t ForLaunch(std::int32_t activatedNum, const RewardList& list);

}

}
