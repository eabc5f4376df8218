#pragma once

#include "engine/object/Ref.h"
#include "meta/events/chance/RouletteAnalytics.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace game {

class IReward;

/// The attempt milestones of a game of chance over a list of records that each have an Attempts count: how far each
/// is, which can be collected, and which are owed at the end of a launch. The records and the collected set stay with
/// the event; these rules read them.
template <class Record>
class AttemptMilestones {
public:
    /// The made attempts that count for milestone i, capped at its Attempts; 0 for an index outside the list.
    static std::int32_t MadeAttempts(const std::vector<Record>& list, std::int32_t index, std::int32_t made) {
        if (!Exists(list, index)) {
            return 0;
        }
        return std::min(made, At(list, index).Attempts);
    }

    static bool IsCollected(const std::set<std::int32_t>& collected, std::int32_t index) {
        return collected.contains(index);
    }

    /// The index exists, is not collected, and enough attempts were made.
    static bool CanCollect(const std::vector<Record>& list, const std::set<std::int32_t>& collected, std::int32_t index,
                           std::int32_t made) {
        return Exists(list, index) && !IsCollected(collected, index) && made >= At(list, index).Attempts;
    }

    /// The indices that can be collected now, in list order.
    static std::vector<std::int32_t> Collectable(const std::vector<Record>& list,
                                                 const std::set<std::int32_t>& collected, std::int32_t made) {
        std::vector<std::int32_t> indices;
        for (std::int32_t index = 0; index < static_cast<std::int32_t>(list.size()); ++index) {
            if (CanCollect(list, collected, index, made)) {
                indices.push_back(index);
            }
        }
        return indices;
    }

    static bool CanCollectAny(const std::vector<Record>& list, const std::set<std::int32_t>& collected,
                              std::int32_t made) {
        return !Collectable(list, collected, made).empty();
    }

    static bool Exists(const std::vector<Record>& list, std::int32_t index) {
        return index >= 0 && index < static_cast<std::int32_t>(list.size());
    }

    /// Marks milestone i collected and tells the analytics under the event's id; the milestone's reward, none when it
    /// has none. The event has checked that i may be collected.
    static Ref<IReward> Take(const std::vector<Record>& list, std::set<std::int32_t>& collected, std::int32_t index,
                             const std::string& eventId) {
        collected.insert(index);
        RouletteAnalytics::SendRewardCollected(index, eventId);
        return At(list, index).Reward;
    }

private:
    static const Record& At(const std::vector<Record>& list, std::int32_t index) {
        return list[static_cast<std::size_t>(index)];
    }
};

}
