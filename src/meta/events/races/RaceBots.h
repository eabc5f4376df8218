#pragma once

#include "meta/avatars/AvatarsConfig.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

class SubtractiveRandom;

/// The bots that both races draw and move: how a bot is drawn from the weighted pace groups and the avatars, and how
/// the bots are caught up to a moment one step at a time. Each race keeps its own pace and its own finish.
class RaceBots final {
public:
    /// A simulated rival.
    struct Bot {
        std::string Name;
        std::int32_t Avatar = 0;  ///< Frame x 1000 + avatar index.
        std::int32_t GroupIdx = 0;
        std::int32_t Level = 0;
        std::int32_t NextStepIn = 0;  ///< Seconds to its next level.
    };

    /// Seconds to a bot's next level, drawn for its pace group.
    using StepTime = std::function<std::int32_t(int groupIdx, SubtractiveRandom& random)>;
    /// Whether the race is decided once the bots stand as they do; the catch-up stops there.
    using Finished = std::function<bool(const std::vector<Bot>& bots, const Bot& stepped)>;

    /// The weights of the groups added up; a weight below 0 counts as 0.
    template <class Group>
    static float TotalWeight(const std::vector<Group>& groups) {
        float totalWeight = 0.0f;
        for (const Group& group : groups) {
            totalWeight += std::max(group.Weight, 0.0f);
        }
        return totalWeight;
    }

    /// A group drawn by weight; 0 when there is nothing to draw from.
    template <class Group>
    static int PickWeightedGroupIdx(SubtractiveRandom& random, const std::vector<Group>& groups, float totalWeight) {
        std::vector<float> weights;
        for (const Group& group : groups) {
            weights.push_back(group.Weight);
        }
        return PickWeighted(random, weights, totalWeight);
    }

    static std::string PickBotName(SubtractiveRandom& random, const Ref<AvatarsConfig>& avatars);
    static std::int32_t PickBotAvatar(SubtractiveRandom& random, const Ref<AvatarsConfig>& avatars);

    /// Steps the bots below the top from lastSim up to now, the soonest first; returns the moment they are simulated
    /// to, which is short of now when the race was decided on the way.
    static std::int32_t AdvanceBots(std::vector<Bot>& bots, int levels, std::int32_t lastSim, std::int32_t now,
                                    const StepTime& nextStepTime, const Finished& finished);
    /// The bot below the top whose next level comes soonest; -1 when every bot is at the top.
    static int NextBotToStep(const std::vector<Bot>& bots, int levels);
    static void DecrementRunningBots(std::vector<Bot>& bots, int levels, std::int32_t seconds);

private:
    static int PickWeighted(SubtractiveRandom& random, const std::vector<float>& weights, float totalWeight);
};

}
